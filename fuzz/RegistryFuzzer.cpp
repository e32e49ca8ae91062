// Fuzzes the registry layer: create, open, set, query, enumerate, close and delete with any key
// paths, value names, types and sizes, checking that what is set reads back unchanged.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "fuzz/ScratchFolder.h"
#include "platform/registry/Registry.h"

namespace {

using namespace platform::registry;

// Paths built from a few names in any case, so that calls meet each other's keys, or any bytes.
std::string keyPath(fuzzing::FuzzInput& input) {
    // One time in four the path is raw text; an exhausted input reads 0 here and then a length of
    // 0, giving an empty path.
    if (input.choice(4) == 0) {
        return input.text(1200);
    }
    constexpr const char* Names[] = {"AppEvents", "appevents", "Schemes", "Apps", "Zelvo",
                                     ".current",  ".Default",  "",        "x\\y"};
    std::string path;
    // Depth runs from 0 to 5. Depth 2 with picks 0 and 2 gives AppEvents\Schemes; the last name
    // holds a backslash itself, so a path can have more parts than its depth.
    const unsigned depth = input.choice(6);
    for (unsigned i = 0; i < depth; ++i) {
        if (i > 0) {
            path += '\\';
        }
        path += Names[input.choice(std::size(Names))];
    }
    return path;
}

Key someKey(fuzzing::FuzzInput& input, const std::vector<Key>& open) {
    // Two choices lie beyond the open keys: with two keys open, 0 and 1 pick one of them, 2 gives
    // CurrentUser and 3 any number as a key.
    const unsigned which = input.choice(static_cast<unsigned>(open.size()) + 2);
    if (which < open.size()) {
        return open[which];
    }
    return which == open.size() ? CurrentUser : input.number<Key>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    fuzzing::FuzzInput input(data, size);
    // Every input starts from an empty registry file.
    const fs::path file = fuzzing::scratchFolder() / "registry.sqlite";
    // The registry is pointed at another file and called once there, so the files deleted below do
    // not belong to the current database path.
    setDatabasePath(fuzzing::scratchFolder() / "between.sqlite");
    Key unused = 0;
    openKey(CurrentUser, "Between", 0, 0, &unused);
    // SQLite keeps these side files next to its database; one left behind could bring an earlier
    // input's state into the new file.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::error_code ignored;
        fs::remove(file.string() + suffix, ignored);
    }
    setDatabasePath(file);

    // Keys stay listed after a step closes them, so later steps also pass closed keys.
    std::vector<Key> open;
    // Past the end every choice reads 0, so without the empty() check the remaining steps would
    // all repeat one create call.
    for (int step = 0; step < 64 && !input.empty(); ++step) {
        switch (input.choice(7)) {
            case 0:
            case 1: {
                Key key = 0;
                const bool create = input.choice(2) == 0;
                // Root and path are read in separate statements because both consume input and C++
                // leaves the order of argument evaluation open.
                const Key root = someKey(input, open);
                const std::string path = keyPath(input);
                const Status status =
                    create ? createKey(root, path, &key) : openKey(root, path, 0, 0, &key);
                if (status == Success) {
                    open.push_back(key);
                }
                break;
            }
            case 2: {
                const Key key = someKey(input, open);
                const std::string name = input.text(300);
                const auto type = input.number<std::uint32_t>();
                const std::string value = input.text(4096);
                if (setValue(key, name, type, value.data(),
                             static_cast<std::uint32_t>(value.size())) == Success) {
                    // The spare byte gives even an empty value a real buffer and shows that the
                    // size is set by the query: a 3-byte value is asked for with 4 and must return
                    // 3.
                    std::vector<char> back(value.size() + 1);
                    std::uint32_t backType = 0;
                    auto backSize = static_cast<std::uint32_t>(back.size());
                    if (queryValue(key, name, &backType, back.data(), &backSize) != Success ||
                        backType != type || backSize != value.size() ||
                        std::string(back.data(), backSize) != value) {
                        std::abort();
                    }
                }
                break;
            }
            case 3: {
                const Key key = someKey(input, open);
                const std::string name = input.text(300);
                std::vector<char> buffer(input.number<std::uint16_t>() % 1024);
                auto capacity = static_cast<std::uint32_t>(buffer.size());
                std::uint32_t type = 0;
                // Each bit grants one out-parameter: 5 passes the type and the capacity but no
                // buffer.
                const unsigned outs = input.choice(8);
                queryValue(key, name, (outs & 1) != 0 ? &type : nullptr,
                           (outs & 2) != 0 ? buffer.data() : nullptr,
                           (outs & 4) != 0 ? &capacity : nullptr);
                break;
            }
            case 4: {
                std::vector<std::string> names;
                enumerateSubkeys(someKey(input, open), &names);
                break;
            }
            case 5:
                closeKey(someKey(input, open));
                break;
            default: {
                const Key root = someKey(input, open);
                deleteKey(root, keyPath(input));
                break;
            }
        }
    }
    for (const Key key : open) {
        closeKey(key);
    }
    return 0;
}
