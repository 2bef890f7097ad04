// What the app asks of the device around it: its version, the question whether to quit, sharing a picture
// and opening a web page. Each platform has a form of its own, and tests put in theirs.
#pragma once

#include <memory>
#include <string>

namespace zuvo {

class Host {
public:
    virtual ~Host() = default;

    // The installed version, such as "1.0".
    virtual std::string getVersion() = 0;

    // Asks whether to quit.
    virtual void askWhetherToQuit() = 0;

    // Shares the picture of that name in the writable directory.
    virtual void shareImage(const std::string& fileName) = 0;

    virtual void openUrl(const std::string& url) = 0;
};

// While none is set, a host that knows the version and does nothing else.
Host& host();
void setHost(std::unique_ptr<Host> newHost);

// The version that this build was given.
std::string projectVersion();

}  // namespace zuvo
