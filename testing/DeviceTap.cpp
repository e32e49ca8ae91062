// A pipe in place of the disk audio driver's file, drained into an ordinary file.
#include "testing/DeviceTap.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace testing_support {

bool startDeviceTap(const std::filesystem::path& pipe, const std::filesystem::path& output) {
    std::error_code ignored;
    std::filesystem::remove(pipe, ignored);
    if (mkfifo(pipe.c_str(), 0600) != 0) {
        return false;
    }
    // Read and write: the pipe always has a reader, so the driver's open never waits, and a
    // writer, so a closing device never ends the reading.
    const int in = open(pipe.c_str(), O_RDWR | O_CLOEXEC);
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    if (in < 0 || out < 0) {
        for (const int descriptor : {in, out}) {
            if (descriptor >= 0) {
                close(descriptor);
            }
        }
        return false;
    }
    std::thread([in, out] {
        char buffer[16384];
        for (;;) {
            const ssize_t got = read(in, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                return;
            }
            for (ssize_t done = 0; done < got;) {
                const ssize_t written =
                    write(out, buffer + done, static_cast<std::size_t>(got - done));
                if (written < 0 && errno == EINTR) {
                    continue;
                }
                if (written <= 0) {
                    return;
                }
                done += written;
            }
        }
    }).detach();
    return true;
}

}  // namespace testing_support
