#pragma once
// Makes folder permissions count in a test also when the tests run as root, whom a folder
// without write permission does not stop.

#include <cstdlib>
#include <sys/types.h>
#include <unistd.h>

// While the object lives, a process running as root acts as the user nobody for file access;
// any other user stays as it is.
class TUnprivilegedUser {
public:
    TUnprivilegedUser()
        : FRoot(geteuid() == 0) {
        if (FRoot && seteuid(kNobody) != 0)
            FRoot = false;
    }
    ~TUnprivilegedUser() {
        if (FRoot && seteuid(0) != 0)
            std::abort(); // the tests that follow need root's rights back
    }
    TUnprivilegedUser(const TUnprivilegedUser&) = delete;
    TUnprivilegedUser& operator=(const TUnprivilegedUser&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    bool FRoot;
};
