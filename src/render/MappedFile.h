#pragma once
// A file's bytes mapped read-only into memory. Faces opened from one mapping share its pages:
// a font collection of many megabytes is read once by the kernel, only where glyphs are
// looked up, instead of through a stream of seeks per face and size.

#include <cstddef>
#include <string>

namespace render {

class MappedFile {
public:
    explicit MappedFile(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Null when the file cannot be opened, is empty or cannot be mapped (error() says why).
    const void* data() const { return _data; }
    std::size_t size() const { return _size; }
    const std::string& error() const { return _error; }

private:
    void* _data = nullptr;
    std::size_t _size = 0;
    std::string _error;
};

}  // namespace render
