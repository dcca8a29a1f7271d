/*
 * Reads, writes, lists and deletes files, using std::filesystem for most folder work and raw POSIX
 * calls where flags, fsync or heap use matter. The writers meet in WriteWithFlags, which makes the
 * parent folder, takes a simulated failure if one is set, and logs what went wrong; the whole-file
 * readers meet in TryReadAllText. WriteAtomic builds on the same writer, then adds the rename and
 * the folder flush. The shared state is a few atomic counters and some per-thread path strings,
 * whose contents last until the same thread's next call.
 */
#include "engine/FileUtil.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// Writes still to fail on purpose; TakeSimulatedFailure counts it down and stops at 0.
std::atomic<int> g_failWrites{0};
// Plain totals that order no other memory, so relaxed increments are enough.
std::atomic<long> g_reads{0}, g_writes{0}, g_durableWrites{0};

void Fail(std::string_view what, const std::string& file, std::string_view why) {
    Log::Error("[File] " + std::string(what) + " " + file + ": " + std::string(why));
}
void Fail(std::string_view what, const fs::path& p, std::string_view why) { Fail(what, p.native(), why); }

// The folder holding `file`: everything before its last '/' ("." when there is none), written
// over `out` so that a path written again and again builds nothing.
void ParentOf(const std::string& file, std::string& out) {
    // "saves/a.json" gives "saves", "/a.json" gives "/" and "a.json" gives ".".
    const size_t slash = file.find_last_of('/');
    if (slash == std::string::npos) out.assign(".");
    else if (slash == 0) out.assign("/");
    else out.assign(file, 0, slash);
}

bool TakeSimulatedFailure() {
    int n = g_failWrites.load();
    // A failed exchange reloads `n`, so the test against 0 is made again. With one failure left
    // and two threads here, one gets true and the count never drops below 0.
    while (n > 0)
        if (g_failWrites.compare_exchange_weak(n, n - 1)) return true;
    return false;
}

bool EnsureParent(const std::string& name) {
    // Saves pass here at every wave start: the folder almost always exists, so look first
    // without building paths.
    thread_local std::string folder;
    ParentOf(name, folder);
    struct stat st;
    if (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return true;
    // The slow path, taken when the first look found no folder; missing parents at any depth are
    // made here.
    const fs::path file(name);
    fs::path parent = file.parent_path();
    if (parent.empty()) return true;
    std::error_code ec;
    if (fs::is_directory(parent, ec)) return true;
    fs::create_directories(parent, ec);
    if (ec) {
        Fail("cannot create folder for", file, ec.message());
        return false;
    }
    return true;
}

// Writes all of `data` to an open descriptor; a simulated failure stops half way.
bool WriteFd(int fd, std::string_view data, bool simulateFailure) {
    // A simulated failure on 10 bytes writes 5, so callers meet a partly written file as on a full
    // disk.
    size_t limit = simulateFailure ? data.size() / 2 : data.size();
    size_t done = 0;
    while (done < limit) {
        // write may take fewer bytes than asked, so the loop goes on from `done`; a call
        // interrupted by a signal (EINTR) is simply made again.
        ssize_t n = ::write(fd, data.data() + done, limit - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += size_t(n);
    }
    // No system call failed here, so errno is set by hand for the caller's log line.
    if (simulateFailure) errno = ENOSPC;
    return !simulateFailure;
}

// The one path to disk for all writers: `flags` choose between truncating and appending, `sync`
// adds an fsync, and `what` opens the log line.
bool WriteWithFlags(const char* what, const std::string& file, std::string_view data, int flags, bool sync) {
    // Counted before anything can fail, so failed attempts are in the total too.
    g_writes.fetch_add(1, std::memory_order_relaxed);
    if (!EnsureParent(file)) return false;
    // Taken after the folder check: a write that fails for want of a folder does not use up a
    // simulated failure.
    bool simulated = TakeSimulatedFailure();
    int fd = ::open(file.c_str(), flags | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail(what, file, std::strerror(errno));
        return false;
    }
    bool ok = WriteFd(fd, data, simulated) && (!sync || ::fsync(fd) == 0);
    // Saved now because close may overwrite errno; an earlier error is the one that gets logged.
    int err = errno;
    // close can report a write error that came late, so its result counts as well.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) Fail(what, file, std::strerror(err));
    return ok;
}

// The view borrows the vector's memory and is valid only while the vector is unchanged.
std::string_view AsText(const std::vector<uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
}  // namespace

bool FileUtil::Exists(const Path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

bool FileUtil::DirectoryExists(const Path& dir) {
    std::error_code ec;
    return fs::is_directory(dir, ec);
}

// Any error gives -1, not just an absent file.
int64_t FileUtil::Size(const Path& file) {
    std::error_code ec;
    auto n = fs::file_size(file, ec);
    return ec ? -1 : int64_t(n);
}

FileUtil::Stamp FileUtil::StatPath(const std::string& path) {
    Stamp out;
    struct stat st;
    // On failure the defaults go back: both flags false and size -1. Same needs `regular` on both
    // sides, so two stamps of an absent file do not count as the same.
    if (::stat(path.c_str(), &st) != 0) return out;
    out.regular = S_ISREG(st.st_mode);
    out.directory = S_ISDIR(st.st_mode);
    out.size = int64_t(st.st_size);
    out.writtenNs = int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + int64_t(st.st_mtim.tv_nsec);
    out.inode = uint64_t(st.st_ino);
    out.device = uint64_t(st.st_dev);
    return out;
}

bool FileUtil::ListNamesInto(const std::string& dir, std::string& buffer, std::vector<std::string_view>& names,
                             std::error_code& error) {
    buffer.clear();
    names.clear();
    error.clear();
    DIR* d = ::opendir(dir.c_str());
    if (!d) {
        error = std::error_code(errno, std::generic_category());
        return false;
    }
    // Names end at offsets in `buffer`; the views are made once it stops growing.
    for (;;) {
        // readdir returns null both at the end and on an error, and leaves errno alone at the end;
        // clearing it first is what tells the two apart.
        errno = 0;
        const dirent* e = ::readdir(d);
        if (!e) {
            if (errno != 0) error = std::error_code(errno, std::generic_category());
            break;
        }
        const std::string_view name(e->d_name);
        if (name == "." || name == "..") continue;
        bool regular = e->d_type == DT_REG;
        if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
            // Like a directory entry's own test: a link counts as what it points to.
            struct stat st;
            regular = ::fstatat(::dirfd(d), e->d_name, &st, 0) == 0 && S_ISREG(st.st_mode);
        }
        if (!regular) continue;
        buffer.append(name);
        // NUL cannot occur in a file name, so it is a sure separator.
        buffer.push_back('\0');
    }
    ::closedir(d);
    // With "a" and "bc" the buffer holds a, NUL, b, c, NUL: the views start at 0 and 2 with
    // lengths 1 and 2. Changing `buffer` afterwards invalidates them.
    for (size_t at = 0; at < buffer.size();) {
        const size_t end = buffer.find('\0', at);
        names.emplace_back(buffer.data() + at, end - at);
        at = end + 1;
    }
    // After a read error the names found before it are still in `names`, though the result is
    // false.
    return !error;
}

std::optional<std::string> FileUtil::TryReadAllText(const Path& file) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return std::nullopt;
    // Counted once the file is known to exist, so looking for an absent file is no read.
    g_reads.fetch_add(1, std::memory_order_relaxed);
    if (!fs::is_regular_file(file, ec)) {
        Fail("cannot read", file, "not a file");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Fail("cannot read", file, std::strerror(errno));
        return std::nullopt;
    }
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Fail("cannot read", file, "read error");
        return std::nullopt;
    }
    return data;
}

std::string FileUtil::ReadAllText(const Path& file) { return TryReadAllText(file).value_or(std::string()); }

std::vector<uint8_t> FileUtil::ReadAllBytes(const Path& file) {
    auto text = TryReadAllText(file);
    if (!text) return {};
    return std::vector<uint8_t>(text->begin(), text->end());
}

// "a\r\n\nb" gives "a", "" and "b"; an empty file gives no lines.
std::vector<std::string> FileUtil::ReadLines(const Path& file) {
    std::vector<std::string> lines;
    auto text = TryReadAllText(file);
    if (!text) return lines;
    size_t start = 0;
    while (start < text->size()) {
        size_t end = text->find('\n', start);
        // The last line has no LF: it runs to the end of the text, and `start` then passes the
        // size and ends the loop.
        if (end == std::string::npos) end = text->size();
        std::string line = text->substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// Stops at the first LF instead of loading the whole file. Unlike the whole-file readers it logs
// nothing on failure and counts a read even when the file is absent.
std::string FileUtil::ReadFirstLine(const Path& file) {
    g_reads.fetch_add(1, std::memory_order_relaxed);
    std::ifstream in(file, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

bool FileUtil::WriteAllText(const Path& file, std::string_view data) {
    return WriteWithFlags("cannot write", file.native(), data, O_WRONLY | O_CREAT | O_TRUNC, false);
}

bool FileUtil::WriteAllBytes(const Path& file, const std::vector<uint8_t>& data) {
    return WriteAllText(file, AsText(data));
}

bool FileUtil::WriteAtomic(const Path& file, std::string_view data) {
    // WriteWithFlags counts the same save as a write, so one call raises both totals.
    g_durableWrites.fetch_add(1, std::memory_order_relaxed);
    // Kept per thread: the save comes through here at every wave start.
    thread_local std::string tmp, folder;
    // The temporary sits beside the target, which keeps the rename within one folder.
    tmp.assign(file.native());
    tmp += ".tmp";
    // The data is flushed before the rename; otherwise a power cut could leave the new name
    // pointing at incomplete content.
    if (!WriteWithFlags("cannot write", tmp, data, O_WRONLY | O_CREAT | O_TRUNC, true)) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        Fail("cannot replace", file, std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself reaches the disk with the folder's entry.
    ParentOf(file.native(), folder);
    // The new file is already in place here, so a folder that cannot be opened does not change the
    // result.
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool FileUtil::AppendText(const Path& file, std::string_view text) {
    return WriteWithFlags("cannot append to", file.native(), text, O_WRONLY | O_CREAT | O_APPEND, false);
}

bool FileUtil::CreateDirectory(const Path& dir) {
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    fs::create_directories(dir, ec);
    // The second look decides: success means a folder is really there.
    if (ec || !fs::is_directory(dir, ec)) {
        Fail("cannot create folder", dir, ec ? ec.message() : "a file is in the way");
        return false;
    }
    return true;
}

std::vector<std::string> FileUtil::ListFiles(const Path& dir, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return names;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from `ec`, so one entry whose type cannot be read is skipped and does not end
        // the listing.
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        std::string name = it->path().filename().string();
        // A plain suffix test on the name, case included; names shorter than the suffix are ruled
        // out first so the subtraction cannot wrap.
        if (!extension.empty() && (name.size() < extension.size() ||
                                   name.compare(name.size() - extension.size(), extension.size(), extension) != 0))
            continue;
        names.push_back(std::move(name));
    }
    // The names gathered before the error are still returned.
    if (ec) Fail("cannot list", dir, ec.message());
    std::sort(names.begin(), names.end());
    return names;
}

size_t FileUtil::CountFiles(const Path& dir, std::string_view extension) { return ListFiles(dir, extension).size(); }

bool FileUtil::DeleteFile(const Path& file) {
    std::error_code ec;
    // remove would also delete an empty folder, so folders are turned away first.
    if (fs::is_directory(file, ec)) {
        Fail("cannot delete", file, "is a folder");
        return false;
    }
    fs::remove(file, ec);
    if (ec) {
        Fail("cannot delete", file, ec.message());
        return false;
    }
    return true;
}

bool FileUtil::DeleteFolderContents(const Path& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return true;
    bool ok = true;
    // The paths are collected first, so the folder does not change while it is being walked.
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(it->path());
    if (ec) ok = false;
    for (auto& p : entries) {
        std::error_code rmEc;
        fs::remove_all(p, rmEc);
        // One entry that cannot be removed does not stop the rest from being tried.
        if (rmEc) ok = false;
    }
    if (!ok) Fail("cannot empty", dir, ec ? ec.message() : "some entries stayed");
    return ok;
}

bool FileUtil::DeleteDirectory(const Path& dir) {
    std::error_code ec;
    fs::remove_all(dir, ec);
    if (ec) {
        Fail("cannot delete folder", dir, ec.message());
        return false;
    }
    return true;
}

bool FileUtil::Rename(const Path& from, const Path& to) {
    // A missing target folder is made before the move.
    if (!EnsureParent(to.native())) return false;
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        Fail("cannot rename", from, ec.message() + " (to " + to.string() + ")");
        return false;
    }
    return true;
}

// Replaces the count rather than adding to it; a negative one reads as 0.
void FileUtil::SimulateWriteFailures(int count) { g_failWrites = count < 0 ? 0 : count; }

FileUtil::Counts FileUtil::Totals() {
    // Each counter is read by itself, so totals taken while other threads write need not belong to
    // one moment.
    return {g_reads.load(std::memory_order_relaxed), g_writes.load(std::memory_order_relaxed),
            g_durableWrites.load(std::memory_order_relaxed)};
}

}  // namespace engine
