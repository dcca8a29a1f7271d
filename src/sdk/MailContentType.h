/*
 * Numbers the kinds of mailbox message from 1; 0 has no name.
 */
#pragma once

namespace Rova::Models {

enum class MailContentType { Normal = 1, Reward = 2, OpenLink = 3, Input = 4 };

}  // namespace Rova::Models
