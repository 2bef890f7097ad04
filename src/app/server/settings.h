// Where the school's server and the app's store page are. Set before launch, and never changed.
#pragma once

#include <string>

namespace zuvo {

inline std::string ServerBaseUrl;  // scheme, host and "/pelvoni_kids/"
inline std::string requestToken;
inline std::string storePage;

}  // namespace zuvo
