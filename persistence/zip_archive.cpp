// The zip container of a spreadsheet, read from memory through minizip's
// own file functions, so that neither a path nor a temporary file is needed.
#include "spreadsheet_reading.h"

#include <unzip.h>

#include <algorithm>
#include <cstring>

namespace zensurex {

// The state minizip's callbacks share through the stream pointer. The position stays at or below
// bytes.size(), which the subtractions in ReadMemory and SeekMemory rely on. The view owns
// nothing, so the bytes must outlive the archive.
struct ZipArchive::Memory {
    std::string_view bytes;
    std::uint64_t position = 0;
};

namespace {

using Memory = ZipArchive::Memory;

voidpf ZCALLBACK OpenMemory(voidpf opaque, const void *, int)
{
    // The stream is the Memory itself; a null here would tell minizip that opening failed.
    return opaque;
}

uLong ZCALLBACK ReadMemory(voidpf, voidpf stream, void *buffer, uLong size)
{
    Memory &memory = *static_cast<Memory *>(stream);
    const std::uint64_t left = memory.bytes.size() - memory.position;
    // A request past the end is cut short: with 100 bytes and the position at 90, asking for 32
    // gives 10.
    const auto count = static_cast<uLong>(std::min<std::uint64_t>(size, left));
    if (count > 0)
        std::memcpy(buffer, memory.bytes.data() + memory.position, count);
    memory.position += count;
    return count;
}

uLong ZCALLBACK WriteNothing(voidpf, voidpf, const void *, uLong)
{
    return 0;
}

ZPOS64_T ZCALLBACK TellMemory(voidpf, voidpf stream)
{
    return static_cast<Memory *>(stream)->position;
}

long ZCALLBACK SeekMemory(voidpf, voidpf stream, ZPOS64_T offset, int origin)
{
    Memory &memory = *static_cast<Memory *>(stream);
    std::uint64_t base = 0;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
    case ZLIB_FILEFUNC_SEEK_CUR: base = memory.position; break;
    case ZLIB_FILEFUNC_SEEK_END: base = memory.bytes.size(); break;
    default: return -1;
    }
    // Compared with what is left after the base, so that a huge offset cannot wrap around in the
    // sum below. From the end only offset 0 passes, and a refused seek leaves the position as it
    // was.
    if (offset > memory.bytes.size() - base)
        return -1;
    memory.position = base + offset;
    return 0;
}

int ZCALLBACK CloseMemory(voidpf, voidpf)
{
    return 0;
}

int ZCALLBACK NoError(voidpf, voidpf)
{
    return 0;
}

} // namespace

ZipArchive::ZipArchive(std::string_view bytes) : memory_(new Memory{bytes})
{
    zlib_filefunc64_def functions{};
    functions.zopen64_file = OpenMemory;
    functions.zread_file = ReadMemory;
    functions.zwrite_file = WriteNothing;
    functions.ztell64_file = TellMemory;
    functions.zseek64_file = SeekMemory;
    functions.zclose_file = CloseMemory;
    functions.zerror_file = NoError;
    // Every callback gets this pointer back, so memory_ has to stay alive until unzClose.
    functions.opaque = memory_.get();
    zip_ = unzOpen2_64("", &functions);
    if (!zip_)
        throw SheetFailure{SpreadsheetProblem::NotASpreadsheet};
    // Only the end-of-list status ends this walk well. The break below leaves the status at
    // UNZ_OK, which the check after the loop takes for a failure too.
    int status = unzGoToFirstFile(zip_);
    for (; status == UNZ_OK; status = unzGoToNextFile(zip_)) {
        unz_file_info64 info{};
        char name[512];
        unz64_file_pos position{};
        if (unzGetCurrentFileInfo64(zip_, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzGetFilePos64(zip_, &position) != UNZ_OK)
            break;
        // A longer name is none of the entries read here.
        if (info.size_filename < sizeof name)
            entries_.emplace(std::string(name, info.size_filename),
                           Entry{position.pos_in_zip_directory, position.num_of_file, (info.flag & 1) != 0});
    }
    if (status != UNZ_END_OF_LIST_OF_FILE) {
        // The destructor does not run when the constructor throws, so the handle is closed here.
        unzClose(zip_);
        throw SheetFailure{entries_.empty() ? SpreadsheetProblem::NotASpreadsheet : SpreadsheetProblem::Damaged};
    }
}

ZipArchive::~ZipArchive()
{
    unzClose(zip_);
}

QByteArray ZipArchive::read(const std::string &name)
{
    const auto found = entries_.find(name);
    // A missing entry gives empty bytes, just as an empty one does; a caller that must tell them
    // apart asks contains() first.
    if (found == entries_.end())
        return {};
    if (found->second.encrypted)
        throw SheetFailure{SpreadsheetProblem::Encrypted};
    unz64_file_pos position{found->second.directoryOffset, found->second.number};
    if (unzGoToFilePos64(zip_, &position) != UNZ_OK || unzOpenCurrentFile(zip_) != UNZ_OK)
        throw SheetFailure{SpreadsheetProblem::Damaged};
    QByteArray bytes;
    char buffer[1 << 16];
    int count = 0;
    while ((count = unzReadCurrentFile(zip_, buffer, sizeof buffer)) > 0) {
        const auto size = static_cast<std::size_t>(count);
        // Checked before the block is appended, so the result never grows past its limit. The
        // total runs on across calls: an entry read twice counts twice.
        if (static_cast<std::size_t>(bytes.size()) + size > MaxEntryBytes || unpacked_ + size > MaxUnpackedBytes) {
            unzCloseCurrentFile(zip_);
            throw SheetFailure{SpreadsheetProblem::TooLarge};
        }
        unpacked_ += size;
        bytes.append(buffer, count);
    }
    // A wrong checksum shows only here, once the entry is read to its end.
    if (unzCloseCurrentFile(zip_) != UNZ_OK || count < 0)
        throw SheetFailure{SpreadsheetProblem::Damaged};
    return bytes;
}

} // namespace zensurex
