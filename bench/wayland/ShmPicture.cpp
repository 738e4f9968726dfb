#include "ShmPicture.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

namespace {

constexpr int kBytesPerPixel = 4;

}  // namespace

ShmPicture::ShmPicture(wl_shm* shm, int width, int height, std::uint32_t format, int stride)
    : width_(width), height_(height), stride_(stride > 0 ? stride : width * kBytesPerPixel) {
    size_ = static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height_);
    const int fd = memfd_create("picture", MFD_CLOEXEC);
    if (fd < 0) return;
    if (ftruncate(fd, static_cast<off_t>(size_)) == 0) {
        data_ = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (data_ == MAP_FAILED) data_ = nullptr;
    }
    if (data_ != nullptr) {
        wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<std::int32_t>(size_));
        buffer_ = wl_shm_pool_create_buffer(pool, 0, width_, height_, stride_, format);
        wl_shm_pool_destroy(pool);
    }
    close(fd);
}

ShmPicture::~ShmPicture() {
    if (buffer_ != nullptr) wl_buffer_destroy(buffer_);
    if (data_ != nullptr) munmap(data_, size_);
}

std::span<std::uint32_t> ShmPicture::Row(int y) {
    auto* row = reinterpret_cast<std::uint32_t*>(static_cast<char*>(data_) +
                                                 static_cast<std::ptrdiff_t>(y) * stride_);
    return {row, static_cast<std::size_t>(width_)};
}

std::span<const std::uint32_t> ShmPicture::Row(int y) const {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(data_) +
                                                             static_cast<std::ptrdiff_t>(y) * stride_);
    return {row, static_cast<std::size_t>(width_)};
}

void ShmPicture::Fill(std::uint32_t pixel) {
    for (int y = 0; y < height_; ++y) std::ranges::fill(Row(y), pixel);
}
