#include "wayland/ShmBuffer.h"

#include <sys/mman.h>
#include <unistd.h>

namespace platform::wayland {
namespace {

void OnRelease(void* data, wl_buffer*) {
    *static_cast<bool*>(data) = false;
}

constexpr wl_buffer_listener kBufferListener = {OnRelease};

}  // namespace

ShmBuffer::~ShmBuffer() {
    Free();
}

bool ShmBuffer::Resize(wl_shm* shm, int width, int height) {
    if (buffer_ != nullptr && width == width_ && height == height_) return true;
    Free();
    const int stride = width * 4;
    bytes_ = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    const int fd = memfd_create("dravlen-buffer", MFD_CLOEXEC);
    if (fd < 0) return false;
    void* memory = MAP_FAILED;
    if (ftruncate(fd, static_cast<off_t>(bytes_)) == 0)
        memory = mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (memory == MAP_FAILED) {
        close(fd);
        return false;
    }
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, static_cast<int32_t>(bytes_));
    buffer_ = wl_shm_pool_create_buffer(pool, 0, width, height, stride, WL_SHM_FORMAT_ARGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    wl_buffer_add_listener(buffer_, &kBufferListener, &busy_);
    pixels_ = static_cast<std::uint32_t*>(memory);
    width_ = width, height_ = height;
    return true;
}

void ShmBuffer::Attach(wl_surface* surface) {
    wl_surface_attach(surface, buffer_, 0, 0);
    busy_ = true;
}

void ShmBuffer::Free() {
    if (buffer_ != nullptr) wl_buffer_destroy(buffer_);
    if (pixels_ != nullptr) munmap(pixels_, bytes_);
    buffer_ = nullptr, pixels_ = nullptr, bytes_ = 0, width_ = height_ = 0, busy_ = false;
}

}  // namespace platform::wayland
