#include "driver/temporary_files.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <pybind11/pybind11.h>

#include <atomic>
#include <filesystem>
#include <system_error>

namespace kormand::driver {

namespace {

// One registered path. A slot is free, being filled by the thread that
// registers, registered, or taken by the SIGTERM handler. Each change of owner
// is one compare-and-swap, so the handler reads a path only while no thread can
// change it, and a thread never reuses a slot the handler has taken.
enum SlotState : int { Free, Filling, Registered, Removing };

struct Slot {
    std::atomic<int> state{Free};
    std::string path;  // written only while Filling, read by the handler only while Removing
    bool folder = false;
};

static_assert(std::atomic<int>::is_always_lock_free, "the SIGTERM handler needs lock-free slots");

// A conversion has at most a few temporary paths at once (the header file
// while it is parsed, then the floor list's folder, then the IFC file's).
constexpr int kSlots = 8;
Slot slots[kSlots];

// The path as the handler removes it: absolute, so that a change of the
// current folder during the conversion does not send it elsewhere.
std::string absolutePath(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.string();
}

int registerPath(const std::string& path, bool folder) {
    for (int i = 0; i < kSlots; ++i) {
        int expected = Free;
        if (!slots[i].state.compare_exchange_strong(expected, Filling, std::memory_order_acquire)) continue;
        slots[i].path = absolutePath(path);
        slots[i].folder = folder;
        slots[i].state.store(Registered, std::memory_order_release);
        return i;
    }
    return -1;  // full: the path is still removed on every other way out
}

void unregisterPath(int slot) {
    if (slot < 0) return;
    int expected = Registered;
    // Taken by the handler: the process is ending, the slot stays as it is.
    slots[slot].state.compare_exchange_strong(expected, Free, std::memory_order_acq_rel);
}

// A folder and the files in it, with system calls only (no allocation): the
// entries are read with getdents64 into a buffer on the stack.
void removeFolder(const char* path) {
#ifdef SYS_getdents64
    const int fd = open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        alignas(8) char entries[4096];
        long size;
        while ((size = syscall(SYS_getdents64, fd, entries, sizeof entries)) > 0) {
            for (long at = 0; at < size;) {
                const auto* entry = reinterpret_cast<const struct dirent64*>(entries + at);
                const char* name = entry->d_name;
                const bool dots = name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
                if (!dots) unlinkat(fd, name, 0);
                at += entry->d_reclen;
            }
        }
        close(fd);
    }
#endif
    rmdir(path);
}

// SIGTERM's disposition: whether it is the plain handler `handler` (SIG_DFL
// for the default), and setting it. Both are system calls only, safe in the
// handler too.
bool sigtermIs(void (*handler)(int)) {
    struct sigaction current {};
    return sigaction(SIGTERM, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
           current.sa_handler == handler;
}

bool setSigterm(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    return sigaction(SIGTERM, &action, nullptr) == 0;
}

// Async-signal-safe: atomics and system calls only.
extern "C" void onSigterm(int signal) {
    for (Slot& s : slots) {
        int expected = Registered;
        if (!s.state.compare_exchange_strong(expected, Removing, std::memory_order_acquire)) continue;
        if (s.folder) removeFolder(s.path.c_str());
        else unlink(s.path.c_str());
    }
    // Back to the default disposition, which was there before the conversion;
    // the signal raised again is delivered once this handler returns, and ends
    // the process as killed by SIGTERM.
    setSigterm(SIG_DFL);
    raise(signal);
}

}  // namespace

TemporaryFile::TemporaryFile(std::string path) : path_(std::move(path)), slot_(registerPath(path_, false)) {}

TemporaryFile::~TemporaryFile() {
    // Removed before it leaves the registry, so a SIGTERM in between still finds it.
    std::error_code ec;
    std::filesystem::remove(path_, ec);
    unregisterPath(slot_);
}

TemporaryFolder::TemporaryFolder(std::string path) : path_(std::move(path)), slot_(registerPath(path_, true)) {
    try {
        // Made by the host, so that a folder that cannot be written to fails with the host's own error.
        pybind11::module_::import("os").attr("mkdir")(path_);
    } catch (...) {
        unregisterPath(slot_);
        throw;
    }
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    unregisterPath(slot_);
}

SigtermCleanup::SigtermCleanup() : installed_(sigtermIs(SIG_DFL) && setSigterm(onSigterm)) {}

SigtermCleanup::~SigtermCleanup() {
    // A handler that the host set meanwhile is the host's to keep.
    if (installed_ && sigtermIs(onSigterm)) setSigterm(SIG_DFL);
}

}  // namespace kormand::driver
