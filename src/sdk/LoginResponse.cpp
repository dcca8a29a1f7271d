/*
 * Reads the three tuning values when a reply is constructed; later changes to them don't reach it.
 */
#include "sdk/LoginResponse.h"

#include "sdk/Constants.h"

namespace Rova::Models {

LoginResponse::LoginResponse()
    : logBatchSize(Utilities::Constants::LogBatchSize()),
      delayTimeSendScore(Utilities::Constants::DelayTimeSendScore()),
      delaySendTimePlay(Utilities::Constants::DelaySendTimePlay()) {}

}  // namespace Rova::Models
