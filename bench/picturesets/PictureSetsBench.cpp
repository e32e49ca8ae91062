// Times loading a set of twelve 96 x 96 bitmaps, Save of twelve replaced pictures and switching
// the chooser's preview between two sets.
#include <benchmark/benchmark.h>
#include <zip.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QListWidget>
#include <QTest>
#include <deque>
#include <filesystem>
#include <fstream>

#include "picturesets/CellPictures.h"
#include "picturesets/GameWindowLink.h"
#include "picturesets/PicEditForm.h"
#include "picturesets/PicForm.h"
#include "picturesets/SetListBox.h"
#include "platform/folders/Folders.h"
#include "testing/TemporaryHome.h"

namespace {

namespace fs = std::filesystem;

// The seed scales red across x and shifts green, and "& 255" wraps each channel into range. With
// seed 3, the column at x = 95 gets red 285 & 255 = 29. Neighbouring seeds therefore give pictures
// with different pixels.
QByteArray bitmapBytes(int seed) {
    QImage image(96, 96, QImage::Format_RGB32);
    for (int y = 0; y < 96; ++y) {
        for (int x = 0; x < 96; ++x) {
            image.setPixel(x, y, qRgb((x * seed) & 255, (y * 7 + seed) & 255, (x + y) & 255));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// A set file of twelve 96 x 96 bitmaps, A.bmp to L.bmp, written with libzip directly.
void writeSet(const fs::path& path, int seed) {
    // These arrays must stay alive until zip_close has returned. zip_source_buffer is given 0 as
    // its last argument, so libzip neither copies nor frees the bytes, and it reads them only when
    // the archive is closed.
    std::vector<QByteArray> pictures;
    for (int position = 0; position < 12; ++position) {
        // Each picture gets its own seed: a set written with seed 5 uses seeds 5 to 16.
        pictures.push_back(bitmapBytes(seed + position));
    }
    int error = 0;
    // ZIP_TRUNCATE drops what an existing archive holds. The benchmark library may call a
    // benchmark function several times while it settles on an iteration count, so the same path
    // gets written again.
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (int position = 0; position < 12; ++position) {
        const std::string name = std::string(1, char('A' + position)) + ".bmp";
        zip_source_t* source =
            zip_source_buffer(zip, pictures[position].constData(), pictures[position].size(), 0);
        zip_file_add(zip, name.c_str(), source, 0);
    }
    zip_close(zip);
}

// The game window's part, without a board.
class BenchGameWindow : public picturesets::GameWindowLink {
public:
    QString PicFile() const override { return m_picFile; }
    void setPicFile(const QString& name) override { m_picFile = name; }
    void SetPictures(const picturesets::PictureWindow*) override {}
    // Stands in for a file dialog by handing out the queued names in order. A name must be in the
    // queue before each call, because front() and pop_front() need a non-empty deque.
    QString choosePictureFile(QWidget*) override {
        const QString file = chosen.front();
        chosen.pop_front();
        return file;
    }
    void openSitePage(const QString&) override {}
    std::deque<QString> chosen;

private:
    QString m_picFile;
};

// The set file is written before the loop, so only loading it is timed. The same CellPictures
// object is filled on each round.
void LoadTwelveBitmapsIntoCells(benchmark::State& state) {
    writeSet(platform::folders::programFolder() / "Bench.zvs", 1);
    picturesets::CellPictures pictures;
    for (auto _ : state) {
        picturesets::loadIntoCells(pictures, QStringLiteral("Bench"));
        benchmark::DoNotOptimize(pictures);
    }
}
BENCHMARK(LoadTwelveBitmapsIntoCells)->Unit(benchmark::kMillisecond);

void SaveTwelveReplacedPictures(benchmark::State& state) {
    const fs::path folder = platform::folders::programFolder();
    writeSet(folder / "Saved.zvs", 3);
    // Declared before the two forms that are given it, so it is destroyed after them.
    BenchGameWindow game;
    picturesets::PicForm chooser;
    chooser.setLink(&game);
    picturesets::PicEditForm editor(chooser, game);
    editor.setBuiltInName(QStringLiteral("Default Pictures"));
    editor.setPicFile(QStringLiteral("Saved"));
    editor.FillList();
    // Twelve 32 x 32 bitmaps chosen outside the program folder, stored unchanged.
    const fs::path chosen = folder.parent_path() / "chosen";
    fs::create_directories(chosen);
    for (int position = 0; position < 12; ++position) {
        const QString file =
            QString::fromStdString((chosen / (std::to_string(position) + ".bmp")).string());
        QImage(32, 32, QImage::Format_RGB32).save(file, "BMP");
        // Queued before the double click, since choosePictureFile takes whatever is at the front
        // and has nothing else to offer. One file per click keeps picture 0 with Pic0, and so on
        // up to Pic11.
        game.chosen.push_back(file);
        QTest::mouseDClick(editor.findChild<QWidget*>(QStringLiteral("Pic%1").arg(position)),
                           Qt::LeftButton);
    }
    for (auto _ : state) {
        editor.Save();  // the replacements stay, so every round writes all twelve again
    }
}
BENCHMARK(SaveTwelveReplacedPictures)->Unit(benchmark::kMillisecond);

void SwitchChooserPreview(benchmark::State& state) {
    const fs::path folder = platform::folders::programFolder();
    writeSet(folder / "First.zvs", 5);
    writeSet(folder / "Second.zvs", 9);
    picturesets::PicForm chooser;
    chooser.setPicFile(QStringLiteral("First"));
    chooser.FillList();
    picturesets::SetListBox& list = chooser.picList();
    // The rows are looked up by name, so the benchmark does not depend on how the list orders its
    // sets.
    const int rows[] = {list.findText(QStringLiteral("First")),
                        list.findText(QStringLiteral("Second"))};
    // First is the set chosen above, so the loop starts with Second. After that, 1 - next runs 0,
    // 1, 0, so each round asks for the set that the round before did not show.
    int next = 1;
    for (auto _ : state) {
        list.setCurrentRow(rows[next]);  // runs the click behaviour: the preview loads
        next = 1 - next;
    }
}
BENCHMARK(SwitchChooserPreview)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    testing_support::TemporaryHome home;
    fs::create_directories(home.root() / "program" / "Temp");
    platform::folders::setProgramFolder(home.root() / "program");
    // Must come before the QApplication, which picks its platform plugin while it is constructed.
    // A value already in the environment is kept, so the benchmarks can also run on a real
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // QApplication removes the arguments it recognises from argc and argv, and the benchmark
    // library then reads what remains.
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
