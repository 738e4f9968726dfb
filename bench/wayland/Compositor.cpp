#include "Compositor.h"

namespace {

bool Succeeded(const std::string& reply) {
    return reply.find("\"success\": true") != std::string::npos;
}

// The value of `name` among the "NAME=value" entries of `environment`.
std::string ValueOf(const std::vector<std::string>& environment, const std::string& name) {
    for (const std::string& entry : environment)
        if (entry.starts_with(name + "=")) return entry.substr(name.size() + 1);
    return {};
}

}  // namespace

bool PrepareCompositor(const SwaySession& sway, std::string& why) {
    const std::string mode = std::to_string(kOutputWidth) + "x" + std::to_string(kOutputHeight) + "@" +
                             std::to_string(kRefreshHz) + "Hz";
    if (!Succeeded(sway.Message({"output", "HEADLESS-1", "mode", mode}))) {
        why = "sway refused the output mode " + mode;
        return false;
    }
    const std::string rule = std::string("[app_id=\"") + kClientAppId + "\"]";
    if (!Succeeded(sway.Message({"for_window", rule, "floating", "enable"}))) {
        why = "sway refused the clients' rule";
        return false;
    }
    return true;
}

std::string SocketPath(const SwaySession& sway) {
    const std::vector<std::string> environment = sway.ClientEnvironment();
    return ValueOf(environment, "XDG_RUNTIME_DIR") + "/" + ValueOf(environment, "WAYLAND_DISPLAY");
}
