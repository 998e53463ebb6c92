// Loaded into the program by an end-to-end test (LD_PRELOAD): holds the first loading of one of
// Qt's network information plugins, as a slow system would hold the question whether the
// network is there. It says so by making the file "held" in the folder $PUNCTAVO_HOLD_FOLDER,
// and goes on once the file "release" stands there, or after a minute.
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

extern "C" void* dlopen(const char* file, int mode)
{
    using Open = void* (*)(const char*, int);
    static const auto open = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "dlopen"));
    static std::atomic<bool> heldOnce = false;
    const char* folder = std::getenv("PUNCTAVO_HOLD_FOLDER");
    if (folder && file && std::strstr(file, "/networkinformation/") && !heldOnce.exchange(true)) {
        const std::string held = std::string(folder) + "/held";
        const std::string release = std::string(folder) + "/release";
        ::close(::open(held.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
        for (int waited = 0; waited < 6000 && ::access(release.c_str(), F_OK) != 0; ++waited) {
            ::usleep(10000);
        }
    }
    return open(file, mode);
}
