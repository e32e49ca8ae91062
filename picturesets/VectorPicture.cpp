// Bounded inflation of .svgz and the references and size of an SVG document.
#include "picturesets/VectorPicture.h"

#include <zlib.h>

#include <QHash>
#include <QUrl>
#include <QXmlStreamReader>
#include <algorithm>
#include <vector>

namespace picturesets {

namespace {

// The elements of a document as a tree, with the element each <use> draws again.
struct ElementTree {
    struct Element {
        std::vector<int> children;
        QString uses;  // the id a <use> names; "" for other elements
    };
    std::vector<Element> elements;
    QHash<QString, int> byId;
};

// The bytes of a "data:" address: base64 or percent-encoded.
QByteArray inlineData(const QString& address) {
    const qsizetype comma = address.indexOf(u',');
    if (comma < 0) {
        return {};
    }
    const QByteArray data = address.mid(comma + 1).toLatin1();
    if (address.left(comma).endsWith(QStringLiteral(";base64"), Qt::CaseInsensitive)) {
        return QByteArray::fromBase64(data);
    }
    return QByteArray::fromPercentEncoding(data);
}

// Elements drawn from `element`: itself, its children and what its <use> names, saturating at
// MaxDrawnElements + 1. A <use> that leads back to itself or deeper than MaxNesting counts as
// too many.
class DrawnElements {
public:
    explicit DrawnElements(const ElementTree& tree)
        : m_tree(tree), m_counted(tree.elements.size(), Unknown) {}

    std::uint64_t of(int element, int depth = 0) {
        const auto at = static_cast<std::size_t>(element);
        if (m_counted[at] == InProgress || depth > MaxNesting) {
            return TooMany;
        }
        if (m_counted[at] != Unknown) {
            return m_counted[at];
        }
        m_counted[at] = InProgress;
        std::uint64_t drawn = 1;
        const ElementTree::Element& item = m_tree.elements[at];
        for (int child : item.children) {
            drawn = std::min(TooMany, drawn + of(child, depth + 1));
        }
        if (!item.uses.isEmpty()) {
            const auto target = m_tree.byId.find(item.uses);
            if (target != m_tree.byId.end()) {
                drawn = std::min(TooMany, drawn + of(*target, depth + 1));
            }
        }
        m_counted[at] = drawn;
        return drawn;
    }

    static constexpr std::uint64_t TooMany = MaxDrawnElements + 1;

private:
    static constexpr std::uint64_t Unknown = ~std::uint64_t{0};
    static constexpr std::uint64_t InProgress = Unknown - 1;
    const ElementTree& m_tree;
    std::vector<std::uint64_t> m_counted;
};

}  // namespace

bool isCompressedVector(const QByteArray& content) { return content.startsWith("\x1f\x8b"); }

std::optional<QByteArray> inflateVector(const QByteArray& compressed) {
    z_stream stream{};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.constData()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    QByteArray document;
    int status = Z_OK;
    while (status == Z_OK) {
        const qsizetype done = document.size();
        if (done > MaxVectorBytes) {
            break;
        }
        constexpr qsizetype Chunk = 64 * 1024;
        document.resize(done + Chunk);
        stream.next_out = reinterpret_cast<Bytef*>(document.data() + done);
        stream.avail_out = static_cast<uInt>(Chunk);
        status = inflate(&stream, Z_NO_FLUSH);
        document.resize(done + Chunk - static_cast<qsizetype>(stream.avail_out));
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END || document.size() > MaxVectorBytes) {
        return std::nullopt;
    }
    return document;
}

bool isSelfContainedVector(const QByteArray& svg,
                           const std::function<bool(const QByteArray&)>& inlinePictureFits) {
    if (svg.size() > MaxVectorBytes) {
        return false;
    }
    ElementTree tree;
    std::vector<int> open;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement()) {
            open.pop_back();
            continue;
        }
        if (!reader.isStartElement()) {
            continue;
        }
        if (open.size() >= MaxNesting || tree.elements.size() >= MaxDrawnElements) {
            return false;
        }
        const int element = static_cast<int>(tree.elements.size());
        tree.elements.emplace_back();
        if (!open.empty()) {
            tree.elements[static_cast<std::size_t>(open.back())].children.push_back(element);
        }
        open.push_back(element);
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            const QString value = attribute.value().toString().trimmed();
            if (attribute.name() == u"id") {
                tree.byId.insert(value, element);
            }
            // A link's address is only followed by a browser; any other reference may be drawn.
            if (attribute.name() != u"href" || reader.name() == u"a") {
                continue;
            }
            if (value.startsWith(u'#')) {
                if (reader.name() == u"use") {
                    tree.elements.back().uses = value.mid(1);
                }
            } else if (!(reader.name() == u"image" &&
                         value.startsWith(QStringLiteral("data:"), Qt::CaseInsensitive) &&
                         inlinePictureFits(inlineData(value)))) {
                return false;  // another file, or a picture inside that is too much
            }
        }
    }
    if (reader.hasError() || tree.elements.empty()) {
        return false;
    }
    return DrawnElements(tree).of(0) <= MaxDrawnElements;
}

}  // namespace picturesets
