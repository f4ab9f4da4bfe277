/*
 * Reads whole files into strings, replaces files by renaming a finished temporary over them, and
 * picks the folder for the app's data. The functions share no state; a failure comes back as an
 * empty optional or false, with a reason in the caller's string if one was given. A write keeps a
 * fixed order: temporary file, sync, hook, backup, rename, folder sync.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> read_file(const fs::path& path, std::string* error) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        if (error) *error = "cannot read " + path.string() + ": it is a folder";
        return std::nullopt;
    }
    // A FIFO or a device in a file's place would block or never end: only regular files are read.
    if (const auto st = fs::status(path, ec); !ec && fs::exists(st) && !fs::is_regular_file(st)) {
        if (error) *error = "cannot read " + path.string() + ": not a regular file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open " + path.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    // One read of the size the file has; a file that reports no size (the kernel's /proc files) or grew
    // meanwhile is read on to its end.
    const auto size = fs::file_size(path, ec);
    std::string content(ec ? 0 : static_cast<std::size_t>(size), '\0');
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    content.resize(static_cast<std::size_t>(in.gcount()));
    // A short first read sets eof and fail, so the loop is skipped; a full one, even of zero
    // bytes, leaves the stream good. The last partial block fails the stream too, hence the gcount
    // test: 5000 bytes left arrive as 4096, then 904, then 0, which ends it.
    if (in) {
        std::array<char, 4096> more;
        while (in.read(more.data(), more.size()) || in.gcount() > 0)
            content.append(more.data(), static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) {
        if (error) *error = "cannot read " + path.string();
        return std::nullopt;
    }
    return content;
}

bool write_file_atomic(const fs::path& path, std::string_view content, std::string* error,
                       const write_options& options) {
    // Reads errno when called, so callers save it before cleanup that may change it and restore it
    // afterwards.
    auto fail = [&](const std::string& what) {
        if (error) *error = what + " " + path.string() + ": " + std::strerror(errno);
        return false;
    };
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    tmp += ".tmp";
    // O_TRUNC empties a temporary left behind by an interrupted write.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create temporary file for");
    std::size_t written = 0;
    while (written < content.size()) {
        ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            int saved = errno;
            ::close(fd);
            ::unlink(tmp.c_str());
            errno = saved;
            return fail("cannot write");
        }
        written += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename, or a power loss could leave the target name
    // on incomplete content.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        return fail("cannot flush");
    }
    if (options.before_rename && !options.before_rename()) {
        ::unlink(tmp.c_str());
        if (error) *error = "write of " + path.string() + " abandoned before rename";
        return false;
    }
    if (!options.backup_suffix.empty() && fs::exists(path, ec)) {
        fs::path bak = path;
        bak += options.backup_suffix;
        // A hard link keeps the old file reachable as the backup while the rename replaces it.
        ::unlink(bak.c_str());
        // link refuses a name that exists, hence the unlink before it; where linking fails, the
        // old file is copied.
        if (::link(path.c_str(), bak.c_str()) != 0)
            fs::copy_file(path, bak, fs::copy_options::overwrite_existing, ec);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int saved = errno;
        ::unlink(tmp.c_str());
        errno = saved;
        return fail("cannot replace");
    }
    // Syncing the folder makes the rename itself durable. The new file is already in place, so a
    // failure here does not change the result.
    if (path.has_parent_path()) {
        int dir = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return true;
}

fs::path default_data_folder() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "mindbend";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share/mindbend";
    return fs::current_path() / "mindbend-data";
}

}  // namespace engine
