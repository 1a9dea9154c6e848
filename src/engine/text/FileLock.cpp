/*
 * Takes a non-blocking flock and retries it until it succeeds or the wait runs out, then releases
 * it in the destructor.
 */
#include "engine/text/FileLock.h"

#include <sys/file.h>

#include <cerrno>
#include <thread>

#include "engine/text/FileError.h"
#include "engine/text/SafeFile.h"

namespace velmora {

FileLock::FileLock(int fd, Mode mode, int place, std::chrono::milliseconds wait) {
    if (fd < 0) return;
    const int operation = (mode == Mode::kExclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (::flock(fd, operation) != 0) {
        // An interrupted call is retried at once and does not end the wait.
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) ThrowFileErrorFromErrno(place);
        if (std::chrono::steady_clock::now() >= deadline) {
            ThrowFileError(FileErrorCode::kAccessDenied, place);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Set only after success, so the destructor unlocks only a lock that was actually taken.
    fd_ = fd;
}

FileLock::~FileLock() {
    if (fd_ >= 0) (void)::flock(fd_, LOCK_UN);
}

}  // namespace velmora
