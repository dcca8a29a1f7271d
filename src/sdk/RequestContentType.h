#pragma once

namespace Rova::Core {

// How the login and event batches are encoded.
enum class RequestContentType { Json = 0, MessagePack = 1 };

}  // namespace Rova::Core
