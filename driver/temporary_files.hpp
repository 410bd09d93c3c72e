// The temporary files of the running conversion (the parsed header, and the
// floor list and the IFC file while they are written), and their removal when
// the process is ended by SIGTERM.
//
// Ctrl-C reaches the conversion as the host's KeyboardInterrupt, which unwinds
// it and removes its temporary files on the way. SIGTERM kills the process
// instead, and the IFC library's writer does not return to the interpreter
// while it writes, so a handler of the host would only run after the write.
// A conversion therefore keeps the paths of its temporary files in a small
// registry, and a C-level SIGTERM handler, installed for the conversion's
// duration, removes every registered file and folder and then ends the process
// as SIGTERM would have.
#pragma once

#include <string>

namespace kormand::driver {

// A temporary file of the conversion: registered from construction, so that
// SIGTERM removes it, and removed when destroyed. The file need not exist yet:
// register it before creating it.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
    int slot_;  // the registry slot, or -1 when the registry was full
};

// A temporary folder of the conversion, created here, for a file written
// inside it: whatever the writer puts there (the IFC library's writer first
// writes a temporary file of its own beside the path it is given, under a name
// it chooses) is removed with the folder, when it is destroyed or by SIGTERM.
class TemporaryFolder {
public:
    explicit TemporaryFolder(std::string path);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
    int slot_;
};

// For its lifetime, SIGTERM removes the registered temporary files and folders
// before it ends the process. The handler is installed only where SIGTERM's
// disposition is the default one (the process would be killed anyway, as it is
// under the command line); a host that handles or ignores SIGTERM itself keeps
// its own disposition. The default is restored at the end, unless someone else
// has replaced the handler meanwhile.
class SigtermCleanup {
public:
    SigtermCleanup();
    ~SigtermCleanup();
    SigtermCleanup(const SigtermCleanup&) = delete;
    SigtermCleanup& operator=(const SigtermCleanup&) = delete;

private:
    bool installed_ = false;
};

}  // namespace kormand::driver
