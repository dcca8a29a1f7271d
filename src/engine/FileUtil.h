#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Whole-file and folder helpers. Nothing here throws: failures return false / empty and write
// one "[File] ..." log line. Contents are raw bytes (NUL bytes included); text is UTF-8 as given.
// Writers create missing parent folders.
class FileUtil {
public:
    using Path = std::filesystem::path;

    static bool Exists(const Path& file);          // a regular file
    static bool DirectoryExists(const Path& dir);
    static int64_t Size(const Path& file);         // -1 when absent

    // What one stat of a path (links followed) tells; no path object is made, so a caller that
    // looks at the same files every cycle stays off the heap.
    struct Stamp {
        bool regular = false, directory = false;
        int64_t size = -1;          // -1 when absent
        int64_t writtenNs = 0;      // last write, nanoseconds since the epoch
        uint64_t inode = 0, device = 0;
        // The same file as it was: same size, write time and identity.
        bool Same(const Stamp& o) const {
            return regular && o.regular && size == o.size && writtenNs == o.writtenNs && inode == o.inode && device == o.device;
        }
    };
    static Stamp StatPath(const std::string& path);
    // The names of the regular files directly in `dir`, in the order the folder lists them: each
    // name is stored in `buffer` and viewed by `names` (both cleared first, their room kept).
    // False, with `error` set and no log line, when the folder cannot be listed.
    static bool ListNamesInto(const std::string& dir, std::string& buffer, std::vector<std::string_view>& names,
                              std::error_code& error);

    // nullopt when the file is absent (no log) or unreadable (logged).
    static std::optional<std::string> TryReadAllText(const Path& file);
    // "" when absent or unreadable.
    static std::string ReadAllText(const Path& file);
    static std::vector<uint8_t> ReadAllBytes(const Path& file);
    // Lines split at LF, a trailing CR dropped; no empty last line for a final LF.
    static std::vector<std::string> ReadLines(const Path& file);
    static std::string ReadFirstLine(const Path& file);

    // Plain overwrite (truncates first).
    static bool WriteAllText(const Path& file, std::string_view data);
    static bool WriteAllBytes(const Path& file, const std::vector<uint8_t>& data);
    // Writes `file`.tmp, flushes it to disk, then renames it over `file`. On any failure the old
    // file is left as it was, the temporary is removed and false is returned.
    static bool WriteAtomic(const Path& file, std::string_view data);
    static bool AppendText(const Path& file, std::string_view text);

    // Creates the folder and its parents; true when it exists afterwards.
    static bool CreateDirectory(const Path& dir);
    // Names (not paths) of the regular files directly in `dir`, sorted; `extension` (".jsonl")
    // filters when given.
    static std::vector<std::string> ListFiles(const Path& dir, std::string_view extension = {});
    static size_t CountFiles(const Path& dir, std::string_view extension = {});
    // True when the file is gone afterwards (absent counts).
    static bool DeleteFile(const Path& file);
    // Removes everything inside `dir`, keeping `dir`; true when it is empty afterwards.
    static bool DeleteFolderContents(const Path& dir);
    // Removes `dir` and everything in it; true when it is gone afterwards.
    static bool DeleteDirectory(const Path& dir);
    // Moves `from` to `to`, replacing a file at `to`.
    static bool Rename(const Path& from, const Path& to);

    // Test hook: the next `count` writes (any writer above) fail as a full disk would, after
    // partly writing. 0 turns it off.
    static void SimulateWriteFailures(int count);

    // Running totals since the start, for benchmarks and checks that play must not touch the disk.
    // A read is a whole-file or first-line read; a write is any writer above; a durable write is
    // a WriteAtomic (fsync and rename).
    struct Counts {
        long reads = 0, writes = 0, durableWrites = 0;
    };
    static Counts Totals();
};

}  // namespace engine
