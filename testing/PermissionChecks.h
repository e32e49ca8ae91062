// Makes the file permission bits bind the calling thread even when the tests run as root.
#pragma once

namespace testing_support {

// While it lives, the calling thread has no capability to override file permissions, so a
// read-only folder or an unreadable file is as read-only or unreadable as for any user. Root
// keeps the capabilities in its permitted set and gets them back afterwards; for other users
// nothing changes. Linux capabilities belong to a thread: code that checks permissions must run
// on the thread that made the guard.
class PermissionChecks {
public:
    PermissionChecks();
    ~PermissionChecks();
    PermissionChecks(const PermissionChecks&) = delete;
    PermissionChecks& operator=(const PermissionChecks&) = delete;

private:
    bool m_changed = false;
    unsigned m_effective[2] = {0, 0};
};

}  // namespace testing_support

namespace testing_support {

// Gives up the file-override capabilities for the whole process and every thread it makes
// later, also for access(), which root's permitted set still answers after a PermissionChecks.
// For test programs whose every test must see permissions as a user does; no way back.
void dropFileOverridesForGood();

}  // namespace testing_support
