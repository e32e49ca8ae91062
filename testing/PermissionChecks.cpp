// Dropping and restoring the file-override capabilities of the calling thread.
#include "testing/PermissionChecks.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace testing_support {

namespace {

// Clears these three capabilities through the raw capget and capset calls, either until a guard is
// destroyed or for good. Each change reads the current sets first and writes them back with only
// the wanted bits altered.
constexpr unsigned FileOverrides[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

bool readCapabilities(__user_cap_data_struct (&data)[2]) {
    // Version 3 spreads each set over two 32-bit words, hence the array of two; process id 0 means
    // the calling thread.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capget, &header, data) == 0;
}

bool writeCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

PermissionChecks::PermissionChecks() {
    __user_cap_data_struct data[2]{};
    if (!readCapabilities(data)) {
        return;
    }
    m_effective[0] = data[0].effective;
    m_effective[1] = data[1].effective;
    for (const unsigned capability : FileOverrides) {
        // CAP_FOWNER is 3, so it is bit 3 of word 0, mask 8.
        data[capability / 32].effective &= ~(1u << (capability % 32));
    }
    // Stays false when the write fails, and the destructor then restores nothing.
    m_changed = writeCapabilities(data);
}

void dropFileOverridesForGood() {
    __user_cap_data_struct data[2]{};
    if (!readCapabilities(data)) {
        return;
    }
    for (const unsigned capability : FileOverrides) {
        const unsigned bit = 1u << (capability % 32);
        data[capability / 32].effective &= ~bit;
        data[capability / 32].permitted &= ~bit;
        data[capability / 32].inheritable &= ~bit;
    }
    // This binds the calling thread and those it starts later, so call it before starting others.
    writeCapabilities(data);
}

PermissionChecks::~PermissionChecks() {
    __user_cap_data_struct data[2]{};
    if (!m_changed || !readCapabilities(data)) {
        return;
    }
    data[0].effective = m_effective[0];
    data[1].effective = m_effective[1];
    writeCapabilities(data);
}

}  // namespace testing_support
