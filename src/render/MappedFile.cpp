/*
 * Maps a whole file in the constructor and unmaps it in the destructor. A failed step throws
 * nothing: the data stays null, the size zero, and the error text tells the reason.
 */
#include "render/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace render {

MappedFile::MappedFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        _error = std::strerror(errno);
        return;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        _error = std::strerror(errno);
    } else if (st.st_size <= 0) {
        _error = "empty file";
    } else {
        void* at = ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (at == MAP_FAILED) {
            _error = std::strerror(errno);
        } else {
            _data = at;
            _size = static_cast<std::size_t>(st.st_size);
        }
    }
    // The mapping outlives the descriptor.
    ::close(fd);
}

MappedFile::~MappedFile()
{
    if (_data) ::munmap(_data, _size);
}

}  // namespace render
