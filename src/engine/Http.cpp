/*
 * Sends HTTP requests through one libcurl multi handle that belongs to the running engine and is
 * driven from a frame hook. Http::Send wraps the request in an operation and hands it to the
 * client, which checks it, sets up a transfer and returns without waiting. Each frame Pump lets
 * libcurl move data, the Transfer callbacks collect the reply, Finish classes the result, and the
 * operations are completed last. Requests refused at the start wait in a list for the next Pump,
 * so with an engine running they too complete after Send has returned. Nothing here locks, so
 * calls belong on the thread that runs the frames.
 */
#include "engine/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>
#include <string_view>
#include <utility>

#include "engine/AddressCheck.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {

using Kind = HttpResponse::Kind;

// The answer for a request that ended without a usable reply: refused, cancelled, not startable,
// or cut off with the engine.
HttpResponse Failure(std::string error) {
    HttpResponse r;
    r.kind = Kind::ConnectionError;
    r.error = std::move(error);
    return r;
}

// The address without query, fragment or user info, for log lines: queries may carry tokens.
std::string LogUrl(std::string_view url) {
    // npos is the largest size_t, so min picks whichever mark comes first and keeps the whole
    // address when neither is there.
    url = url.substr(0, std::min(url.find('?'), url.find('#')));
    std::string out(url);
    if (auto scheme = out.find("://"); scheme != std::string::npos) {
        auto start = scheme + 3;
        auto end = out.find('/', start);
        auto at = out.rfind('@', end == std::string::npos ? out.size() : end);
        if (at != std::string::npos && at >= start) out.erase(start, at + 1 - start);
    }
    return out;
}

bool IsTokenChar(unsigned char c) {
    // strchr also matches the closing NUL of its list, but the lower bound has already ruled out a
    // zero byte.
    return c > 32 && c < 127 && !std::strchr("()<>@,;:\\\"/[]?={}", c);
}
bool IsToken(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return IsTokenChar(static_cast<unsigned char>(c)); });
}
bool IsHeaderValue(std::string_view s) {
    // A CR or LF in a value would begin a new header line. The explicit length 3 is needed to put
    // NUL into the searched set.
    return s.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}
// The scheme in lower case, or empty when the address has none (RFC 3986: ALPHA *( ALPHA / DIGIT / "+" / "-" / "." )).
std::string LowerScheme(std::string_view url) {
    auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) return {};
    std::string s(url.substr(0, colon));
    for (char& c : s) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
        c = char(std::tolower(static_cast<unsigned char>(c)));
    }
    return s;
}
// Line ends are trimmed at the back as well, since libcurl passes header lines with their CR LF.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) s.remove_suffix(1);
    return s;
}

// One request under way, with the libcurl objects it owns and the reply as it arrives. libcurl
// keeps pointers to this object and to `errorText`, so it must stay at one address until its easy
// handle is gone.
struct Transfer {
    std::shared_ptr<HttpOperation> op;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_mime* mime = nullptr;
    HttpResponse response;
    bool hitLimit = false;      // stopped at the request's read limit: the kept part is the answer
    bool overLimit = false;     // stopped at the reply size limit: an error
    bool sawStatusLine = false;
    bool statusReadable = false;  // of the last status line
    // Starts zeroed: an empty text tells Finish that libcurl left no message of its own.
    char errorText[CURL_ERROR_SIZE] = {};

    explicit Transfer(std::shared_ptr<HttpOperation> o) : op(std::move(o)) {}
    ~Transfer() {
        // The easy handle goes first because it still refers to the form and the header list. It
        // must already be out of the multi handle by now.
        if (easy) curl_easy_cleanup(easy);
        if (mime) curl_mime_free(mime);
        if (headers) curl_slist_free_all(headers);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
        auto& t = *static_cast<Transfer*>(user);
        std::string_view line = Trim(std::string_view(data, size * count));
        if (IsStatusLine(line)) {
            // A new status line (after 100 Continue or a redirect): only the last reply counts.
            t.response.headers.clear();
            t.response.body.clear();
            t.response.reason.clear();
            t.response.status = 0;
            t.sawStatusLine = true;
            t.statusReadable = ReadStatusLine(line, t.response.status, t.response.reason);
        } else if (auto colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
            // Split at the first colon, so a value may hold more of them; lines without a name or
            // a colon, such as the blank line that ends the headers, are passed over.
            t.response.headers.push_back({std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
        }
        // libcurl aborts the transfer if the callback reports fewer bytes than it was given.
        return size * count;
    }

    // libcurl takes "http/" in any case as a status line, so this does too, and the reading
    // below decides whether it is readable.
    static bool IsStatusLine(std::string_view line) {
        constexpr std::string_view kName = "http/";
        if (line.size() < kName.size()) return false;
        for (size_t i = 0; i < kName.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(line[i])) != kName[i]) return false;
        return true;
    }

    // "HTTP/1.1 200 OK", "HTTP/2 204": the name in capitals, a version of digits, then a
    // three-digit code. libcurl takes lines it cannot read as 200, so only this reading decides
    // the status.
    static bool ReadStatusLine(std::string_view line, int& status, std::string& reason) {
        auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
        // Case matters here, unlike in IsStatusLine: "http/1.1 200" counts as a status line but is
        // unreadable, and Finish turns that into an error.
        if (!line.starts_with("HTTP/")) return false;
        std::string_view version = line.substr(5, line.find(' ') == std::string_view::npos ? std::string_view::npos
                                                                                          : line.find(' ') - 5);
        // One digit, or digit, dot, digit. For "HTTP/1.1 200 OK" the space is at 8, so the version
        // has 8 - 5 = 3 characters; for "HTTP/2 204" it has 1.
        bool versionOk = version.size() == 1 ? isDigit(version[0])
                                             : version.size() == 3 && isDigit(version[0]) && version[1] == '.' &&
                                                   isDigit(version[2]);
        if (!versionOk) return false;
        std::string_view rest = Trim(line.substr(5 + version.size()));
        auto sp = rest.find(' ');
        // Without a space `sp` is npos and the whole rest is the code, as in "HTTP/2 204", where
        // the reason stays empty.
        std::string_view code = rest.substr(0, sp);
        if (code.size() != 3 || !std::all_of(code.begin(), code.end(), isDigit)) return false;
        // "204" gives 2 * 100 + 0 * 10 + 4. Both outputs are written only after every check has
        // passed.
        status = (code[0] - '0') * 100 + (code[1] - '0') * 10 + (code[2] - '0');
        if (sp != std::string_view::npos) reason = std::string(Trim(rest.substr(sp + 1)));
        return true;
    }

    static size_t OnBody(char* data, size_t size, size_t count, void* user) {
        auto& t = *static_cast<Transfer*>(user);
        size_t len = size * count;
        size_t limit = t.op->Request().readLimit;
        if (limit > 0) {
            // With a limit of 100 and 80 bytes kept, room is 20: a chunk of 30 adds 20 and stops.
            // The min keeps the unsigned subtraction from wrapping.
            size_t room = limit - std::min(limit, t.response.body.size());
            // A reply that fills the limit exactly passes here and is not marked truncated.
            if (len > room) {
                t.response.body.append(data, room);
                t.response.truncated = true;
                t.hitLimit = true;
                return 0;  // stops the transfer; what was kept is the answer
            }
        }
        // The chunk is refused whole, since Finish drops the body of an oversized reply anyway.
        if (len > t.op->Request().maxReplyBytes - std::min(t.op->Request().maxReplyBytes, t.response.body.size())) {
            t.overLimit = true;
            return 0;  // stops the transfer
        }
        t.response.body.append(data, len);
        curl_off_t expected = -1;
        // The length is unknown (-1) for some replies, and then no progress is set. It counts
        // bytes as sent while the body holds decoded ones, so the ratio can pass 1 and is capped.
        if (curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected) == CURLE_OK && expected > 0)
            t.op->SetProgress(std::min(1.f, float(double(t.response.body.size()) / double(expected))));
        return len;
    }
};

// Owns the multi handle and the transfers of one engine. It is always held by a shared pointer,
// because Start takes a weak reference to it for the cancellers.
class Client : public std::enable_shared_from_this<Client> {
public:
    explicit Client(Engine* e) : owner(e) {
        // A function static, so libcurl is started once per process however many engines come and
        // go.
        static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
        if (!ready) Log::Error("[Http] libcurl failed to start");
        multi_ = curl_multi_init();
    }
    ~Client() {
        // The engine is going away: nothing may be called back any more.
        for (auto& t : transfers_) {
            curl_multi_remove_handle(multi_, t->easy);
            t->op->Complete(Failure("Engine stopped"), false);
        }
        // The transfers free their easy handles here, before the multi handle itself is cleaned
        // up.
        transfers_.clear();
        for (auto& [op, r] : ready_) op->Complete(Failure("Engine stopped"), false);
        if (multi_) curl_multi_cleanup(multi_);
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    void Start(const std::shared_ptr<HttpOperation>& op) {
        const HttpRequest& req = op->Request();
        if (auto err = Validate(req); !err.empty()) {
            Log::Warning("[Http] " + err + " (" + LogUrl(req.url) + ")");
            // Kept for the next Pump instead of being completed here, so the caller has its
            // operation in hand before the answer comes.
            ready_.emplace_back(op, Failure(err));
            return;
        }
        auto t = std::make_unique<Transfer>(op);
        // When any step fails, `t` goes out of scope and frees whatever Configure had already
        // made.
        if (!Configure(*t) || !multi_ || curl_multi_add_handle(multi_, t->easy) != CURLM_OK) {
            Log::Error("[Http] Could not start " + req.method + " " + LogUrl(req.url));
            ready_.emplace_back(op, Failure("Could not start the request"));
            return;
        }
        // Weak, because an operation may outlive the client; cancelling then does nothing here.
        std::weak_ptr<Client> self = weak_from_this();
        // A shared pointer inside the operation's own canceller would keep the operation alive in
        // a cycle. Cancel uses the raw one just for comparing.
        HttpOperation* raw = op.get();
        op->SetCanceller([self, raw] {
            if (auto c = self.lock()) c->Cancel(raw);
        });
        transfers_.push_back(std::move(t));
    }

    void Pump() {
        // Taken out before any callback runs: a request refused during a callback lands in the
        // emptied list and waits for the next frame.
        std::vector<std::pair<std::shared_ptr<HttpOperation>, HttpResponse>> done = std::move(ready_);
        ready_.clear();
        if (!transfers_.empty()) {
            int running = 0;
            // Does what can be done at once and returns without waiting for the network.
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* m = curl_multi_info_read(multi_, &left)) {
                if (m->msg != CURLMSG_DONE) continue;
                auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                       [&](auto& t) { return t->easy == m->easy_handle; });
                if (it == transfers_.end()) continue;
                Transfer& t = **it;
                // Must come before the handle is removed: it reads from the handle, and the
                // message `m` is no longer valid after the removal.
                Finish(t, m->data.result);
                curl_multi_remove_handle(multi_, t.easy);
                done.emplace_back(t.op, std::move(t.response));
                // Ends the Transfer; `done` holds the operation and its response from here on.
                transfers_.erase(it);
            }
        }
        // Callbacks last: they may send or cancel requests.
        for (auto& [op, r] : done) op->Complete(std::move(r));
    }

    void Cancel(HttpOperation* op) {
        auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](auto& t) { return t->op.get() == op; });
        // An operation no longer in the list, such as one already waiting in Pump's `done`, is
        // left as it is.
        if (it == transfers_.end()) return;
        // Erasing the transfer drops its reference, which may be the last one, so the operation is
        // held until it has completed.
        auto keep = (*it)->op;
        curl_multi_remove_handle(multi_, (*it)->easy);
        transfers_.erase(it);
        // Last, because a callback may send again and so change the list of transfers.
        keep->Complete(Failure("Request cancelled"));
    }

    // Refused requests still waiting for their answer count as active too.
    size_t Active() const { return transfers_.size() + ready_.size(); }

    // A copy, so the caller can cancel while walking it even though each cancel edits the lists.
    std::vector<std::shared_ptr<HttpOperation>> Operations() const {
        std::vector<std::shared_ptr<HttpOperation>> out;
        for (auto& t : transfers_) out.push_back(t->op);
        for (auto& r : ready_) out.push_back(r.first);
        return out;
    }

    // Compared with the running engine to tell whether this client is still the right one.
    Engine* owner;

private:
    // Returns the first problem found, or an empty text when the request may go out.
    static std::string Validate(const HttpRequest& req) {
        auto scheme = LowerScheme(req.url);
        if (scheme != "http" && scheme != "https") return "Refused URL scheme \"" + scheme + "\"";
        // Plain http never leaves this machine; the callers' address rules decide the rest.
        if (AddressCheck::Parts parts; scheme == "http" &&
                                       (!AddressCheck::Parse(req.url, parts) || !AddressCheck::IsLoopbackHost(parts.host)))
            return "Refused plain http outside this machine";
        if (!IsToken(req.method)) return "Invalid method";
        for (auto& h : req.headers)
            if (!IsToken(h.name) || !IsHeaderValue(h.value)) return "Invalid header";
        for (auto& p : req.parts)
            if (!IsHeaderValue(p.name) || !IsHeaderValue(p.fileName) || !IsHeaderValue(p.contentType))
                return "Invalid form part";
        // 0 is accepted, and libcurl takes it as no time limit.
        if (req.timeoutSeconds < 0) return "Invalid time-out";
        return {};
    }

    // Turns the request into libcurl options. On false nothing is freed here; the Transfer's
    // destructor does that.
    static bool Configure(Transfer& t) {
        const HttpRequest& req = t.op->Request();
        t.easy = curl_easy_init();
        if (!t.easy) return false;
        CURL* e = t.easy;
        bool ok = true;
        // The first refused option clears `ok` and skips the rest. curl_easy_setopt takes variable
        // arguments, so each value must have the exact type libcurl reads, hence the 1L and the
        // casts to long and curl_off_t.
        auto set = [&](CURLoption o, auto v) { ok = ok && curl_easy_setopt(e, o, v) == CURLE_OK; };
        set(CURLOPT_URL, req.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect never downgrades https to plain http.
        set(CURLOPT_REDIR_PROTOCOLS_STR, LowerScheme(req.url) == "https" ? "https" : "http,https");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        set(CURLOPT_FOLLOWLOCATION, req.followRedirects ? 1L : 0L);
        set(CURLOPT_MAXREDIRS, long(std::max(0, req.maxRedirects)));
        set(CURLOPT_UNRESTRICTED_AUTH, 0L);
        set(CURLOPT_TIMEOUT, long(req.timeoutSeconds));
        set(CURLOPT_ACCEPT_ENCODING, "");
        // A declared length over the limit is refused before reading; the write callback counts
        // the decoded bytes either way. Not with a read limit: that one keeps the first part.
        if (req.readLimit == 0)
            set(CURLOPT_MAXFILESIZE_LARGE,
                curl_off_t(std::min<size_t>(req.maxReplyBytes, size_t(std::numeric_limits<curl_off_t>::max()))));
        set(CURLOPT_ERRORBUFFER, t.errorText);
        set(CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
        set(CURLOPT_HEADERDATA, static_cast<void*>(&t));
        set(CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        set(CURLOPT_WRITEDATA, static_cast<void*>(&t));

        for (auto& h : req.headers) {
            // "Name;" is how curl sends a header with an empty value.
            std::string line = h.value.empty() ? h.name + ";" : h.name + ": " + h.value;
            t.headers = curl_slist_append(t.headers, line.c_str());
        }
        // No 100-continue round trip, and no form type made up for raw bodies.
        if (!req.HasHeader("Expect")) t.headers = curl_slist_append(t.headers, "Expect:");
        // When there are parts, they are what is sent and `body` is ignored. The Content-Type is
        // then left to libcurl, which must put the part boundary in it.
        const bool multipart = !req.parts.empty();
        if (!multipart && !req.HasHeader("Content-Type")) t.headers = curl_slist_append(t.headers, "Content-Type:");
        if (!t.headers) return false;
        set(CURLOPT_HTTPHEADER, t.headers);

        const std::string& m = req.method;
        if (multipart) {
            t.mime = curl_mime_init(e);
            for (auto& p : req.parts) {
                curl_mimepart* part = curl_mime_addpart(t.mime);
                curl_mime_name(part, p.name.c_str());
                // Copied with its explicit size, so the data may contain NUL bytes.
                curl_mime_data(part, p.data.data(), p.data.size());
                if (!p.fileName.empty()) curl_mime_filename(part, p.fileName.c_str());
                if (!p.contentType.empty()) curl_mime_type(part, p.contentType.c_str());
            }
            set(CURLOPT_MIMEPOST, t.mime);
            // A form implies POST; another method changes just the word in the request line.
            if (m != "POST") set(CURLOPT_CUSTOMREQUEST, m.c_str());
        } else if (m == "HEAD") {
            set(CURLOPT_NOBODY, 1L);
        } else if (m == "GET" && req.body.empty()) {
            set(CURLOPT_HTTPGET, 1L);
        } else {
            // A body goes out whatever the method, so a GET or PUT with one takes this way too. A
            // POST without a body still declares length 0, while a DELETE without one sends no
            // body.
            if (m == "POST" || !req.body.empty()) {
                // The operation owns the request, so the body outlives the transfer.
                set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(req.body.size()));
                set(CURLOPT_POSTFIELDS, req.body.data());
            }
            if (m != "POST") set(CURLOPT_CUSTOMREQUEST, m.c_str());
        }
        return ok;
    }

    // Turns libcurl's result and the flags set by the callbacks into the response's kind and
    // error. The order counts: the stops made by our own callbacks are sorted out before the
    // general errors, as libcurl sees them as write errors.
    static void Finish(Transfer& t, CURLcode code) {
        HttpResponse& r = t.response;
        const HttpRequest& req = t.op->Request();
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        // The code read from the status line wins; libcurl's is for replies whose line we never saw.
        if (!t.sawStatusLine && status > 0) r.status = int(status);
        char* where = nullptr;
        // The address that answered in the end, which differs from the requested one after a
        // redirect.
        if (curl_easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &where) == CURLE_OK && where) r.url = where;
        if (code == CURLE_WRITE_ERROR && t.hitLimit) code = CURLE_OK;
        // Two ways lead here: OnBody counted too many bytes, or libcurl refused the declared
        // length before reading.
        if (t.overLimit || code == CURLE_FILESIZE_EXCEEDED) {
            r.kind = Kind::DataProcessingError;
            r.body.clear();
            r.error = "Reply larger than " + std::to_string(req.maxReplyBytes) + " bytes";
            Log::Warning("[Http] " + req.method + " " + LogUrl(req.url) + " stopped: " + r.error);
            return;
        }
        if (code == CURLE_OK && t.sawStatusLine && !t.statusReadable) {
            r.kind = Kind::ProtocolError;
            r.status = 0;
            r.reason.clear();
            r.error = "Unreadable status line";
            Log::Warning("[Http] " + req.method + " " + LogUrl(req.url) + " failed: " + r.error);
            return;
        }
        if (code == CURLE_OK) {
            // 204 is a success; 404 is a protocol error that keeps its body and an empty `error`,
            // and so is a 302 when redirects are not followed.
            r.kind = (r.status >= 200 && r.status <= 299) ? Kind::Success : Kind::ProtocolError;
            return;
        }
        // The buffer holds the more detailed text when there is one; the general text for the code
        // stands in otherwise.
        r.error = t.errorText[0] ? std::string(t.errorText) : std::string(curl_easy_strerror(code));
        switch (code) {
            case CURLE_BAD_CONTENT_ENCODING:
            case CURLE_WRITE_ERROR:
            case CURLE_FILESIZE_EXCEEDED:
                r.kind = Kind::DataProcessingError;
                break;
            // Time-outs and failed name look-ups end up here with the other network failures.
            default:
                r.kind = Kind::ConnectionError;
                break;
        }
        Log::Warning("[Http] " + req.method + " " + LogUrl(req.url) + " failed: " + r.error);
    }

    CURLM* multi_ = nullptr;
    // Held by pointer, so a growing or shrinking list never moves a Transfer that libcurl points
    // to.
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::vector<std::pair<std::shared_ptr<HttpOperation>, HttpResponse>> ready_;  // failed before sending
};

// Weak, so that this global does not keep a client alive after its engine.
std::weak_ptr<Client> g_client;

std::shared_ptr<Client> CurrentClient(bool create) {
    Engine* e = Engine::TryGet();
    if (!e) return nullptr;
    auto c = g_client.lock();
    // A client made for another engine is not reused, even if something still holds it.
    if (c && c->owner == e) return c;
    // Asking for counts or cancelling does not bring a client into being.
    if (!create) return nullptr;
    c = std::make_shared<Client>(e);
    // The hook owns the client, so the client (and its transfers) ends with the engine.
    e->AddFrameHook([c] { c->Pump(); });
    g_client = c;
    return c;
}

}  // namespace

std::shared_ptr<HttpOperation> Http::Send(HttpRequest request, HttpOperation::Callback onDone) {
    auto op = std::make_shared<HttpOperation>(std::move(request));
    // Set before the request starts, so no outcome can come ahead of it.
    if (onDone) op->OnComplete(std::move(onDone));
    auto client = CurrentClient(true);
    if (!client) {
        Log::Error("[Http] No engine is running; " + op->Request().method + " " + LogUrl(op->Request().url) + " not sent");
        // With no engine there is no Pump to deliver the failure, so the operation is completed
        // before it is returned.
        op->Complete(Failure("No engine is running"));
        return op;
    }
    client->Start(op);
    return op;
}

size_t Http::ActiveCount() {
    auto c = CurrentClient(false);
    return c ? c->Active() : 0;
}

void Http::CancelAll() {
    auto c = CurrentClient(false);
    if (!c) return;
    // Walks a snapshot, so requests sent by callbacks along the way are not cancelled.
    for (auto& op : c->Operations()) op->Cancel();
}

}  // namespace engine
