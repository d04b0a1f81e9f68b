#pragma once

namespace zarvelo {

/// While it lasts, the disk takes what is written but cannot make it safe: every fsync of the
/// program reports an I/O error, on any thread.
class FailingDisk {
public:
    FailingDisk();
    ~FailingDisk();
    FailingDisk(const FailingDisk&) = delete;
    FailingDisk& operator=(const FailingDisk&) = delete;
};

}  // namespace zarvelo
