#include "support/failing_disk.hpp"

#include <atomic>
#include <cerrno>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<bool> failing{false};

}  // namespace

// Stands in for the system's own in every test program.
extern "C" int fsync(int descriptor) {
    if (!failing) return static_cast<int>(syscall(SYS_fsync, descriptor));
    errno = EIO;
    return -1;
}

namespace zarvelo {

FailingDisk::FailingDisk() {
    failing = true;
}

FailingDisk::~FailingDisk() {
    failing = false;
}

}  // namespace zarvelo
