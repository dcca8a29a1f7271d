#pragma once

/* The values match the "code" numbers in the server's reply. */
enum class GiftcodeResponseType { Success = 0, Fail = 1 };
