#include "BarSocket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace host {
namespace {

constexpr int kAnswerTimeoutMs = 10000;
constexpr int kQuitTimeoutMs = 30000;
constexpr char kAnswer = '+';

bool AddressOf(const std::string& path, sockaddr_un& address) {
    address = sockaddr_un{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

// A connection to the running bar's socket, -1 when none listens there.
int Connect(const std::string& path) {
    sockaddr_un address;
    if (!AddressOf(path, address)) return -1;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return fd;
    close(fd);
    return -1;
}

bool IsOwnUser(int connection) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == getuid();
}

// Waits for the bar's answer (a byte) or, for Quit, for the bar to close the connection as it ends.
bool AwaitAnswer(int fd, BarCommand command) {
    pollfd wait{fd, POLLIN, 0};
    const int timeout = command == BarCommand::Quit ? kQuitTimeoutMs : kAnswerTimeoutMs;
    if (poll(&wait, 1, timeout) != 1) return false;
    char answer = 0;
    const ssize_t got = read(fd, &answer, 1);
    return command == BarCommand::Quit ? got == 0 : got == 1 && answer == kAnswer;
}

}  // namespace

std::string BarSocketPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* display = std::getenv("WAYLAND_DISPLAY");
    if (runtime == nullptr || *runtime == '\0') return {};
    return std::string(runtime) + "/dravlen-" + (display != nullptr && *display ? display : "wayland-0") +
           ".socket";
}

std::unique_ptr<BarSocket> BarSocket::Acquire(std::string& whyNot) {
    const std::string path = BarSocketPath();
    sockaddr_un address;
    if (!AddressOf(path, address)) {
        whyNot = "XDG_RUNTIME_DIR is not set: the bar keeps its socket there";
        return nullptr;
    }
    if (const int running = Connect(path); running >= 0) {
        close(running);
        whyNot = "a bar already runs on this Wayland compositor (dravlen --quit ends it)";
        return nullptr;
    }
    unlink(path.c_str());  // left by a bar that did not end in order
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const mode_t mask = umask(0177);
    const bool bound = fd >= 0 && bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    umask(mask);
    if (!bound || listen(fd, 4) != 0) {
        if (fd >= 0) close(fd);
        whyNot = "cannot make the bar's socket " + path;
        return nullptr;
    }
    return std::unique_ptr<BarSocket>(new BarSocket(fd, path));
}

BarSocket::BarSocket(int listening, std::string path) : listening_(listening), path_(std::move(path)) {
    if (pipe2(wake_, O_CLOEXEC) != 0) wake_[0] = wake_[1] = -1;
}

BarSocket::~BarSocket() {
    StopListening();
    unlink(path_.c_str());
    close(listening_);
    for (const int fd : wake_)
        if (fd >= 0) close(fd);
    if (quitting_ >= 0) close(quitting_);
}

void BarSocket::Listen(std::function<void(BarCommand)> command) {
    listener_ = std::thread([this, command = std::move(command)] { Accept(command); });
}

void BarSocket::StopListening() {
    if (!listener_.joinable()) return;
    const char stop = 0;
    [[maybe_unused]] const ssize_t written = write(wake_[1], &stop, 1);
    listener_.join();
}

// One command per connection: a byte with its number. A peer of another user is hung up on unheard.
void BarSocket::Accept(const std::function<void(BarCommand)>& command) {
    for (;;) {
        std::array<pollfd, 2> sources{{{listening_, POLLIN, 0}, {wake_[0], POLLIN, 0}}};
        if (poll(sources.data(), sources.size(), -1) < 0 || (sources[1].revents & POLLIN)) return;
        const int connection = accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        pollfd wait{connection, POLLIN, 0};
        char number = 0;
        const bool heard = IsOwnUser(connection) && poll(&wait, 1, kAnswerTimeoutMs) == 1 &&
                           read(connection, &number, 1) == 1;
        const auto received = static_cast<BarCommand>(number);
        if (!heard || number < static_cast<char>(BarCommand::OpenSettings) ||
            number > static_cast<char>(BarCommand::CycleBackward)) {
            close(connection);
            continue;
        }
        if (received == BarCommand::Quit) {
            if (quitting_ >= 0) close(quitting_);
            quitting_ = connection;
        } else {
            [[maybe_unused]] const ssize_t written = write(connection, &kAnswer, 1);
            close(connection);
        }
        command(received);
    }
}

bool SendBarSocketCommand(BarCommand command, std::string& whyNot) {
    const int fd = Connect(BarSocketPath());
    if (fd < 0) {
        whyNot = "no bar runs on this Wayland compositor";
        return false;
    }
    const char number = static_cast<char>(command);
    const bool answered = write(fd, &number, 1) == 1 && AwaitAnswer(fd, command);
    close(fd);
    if (!answered) whyNot = "the bar did not answer in time";
    return answered;
}

}  // namespace host
