#include "engine/desktop/DesktopNetwork.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/desktop/CurlLibrary.h"

namespace engine {

Reachability DesktopNetwork::Reach() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return Reachability::NotReachable;
  bool online = false;
  // An interface without an address has a null ifa_addr, hence that test. The loop has no early
  // return because the whole list must be freed after it.
  for (ifaddrs* i = list; i; i = i->ifa_next)
    if (i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK))
      online = true;
  freeifaddrs(list);
  return online ? Reachability::ViaLocalNetwork : Reachability::NotReachable;
}

namespace {

// Sorts libcurl's codes into the few causes the caller can tell apart. A code not listed, such as
// the one for a malformed URL, becomes Other.
HttpProblem ProblemOf(CURLcode rc) {
  switch (rc) {
    case CURLE_OPERATION_TIMEDOUT: return HttpProblem::TimedOut;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING: return HttpProblem::Unreachable;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS: return HttpProblem::Tls;
    default: return HttpProblem::Other;
  }
}

}  // namespace

CurlHttpForm::CurlHttpForm(Poster toMainThread) : CurlHttpForm(std::move(toMainThread), Options{}) {}

// Each post runs on a thread of its own that is joined, never detached: a thread still ending when the
// program goes would leave libcurl's and OpenSSL's per-thread state behind.
struct CurlHttpForm::Workers {
  struct Job {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::mutex mutex;
  std::vector<Job> jobs;
  std::atomic<bool> closing{false};

  void Add(std::thread thread, std::shared_ptr<std::atomic<bool>> done) {
    std::lock_guard lock(mutex);
    std::erase_if(jobs, [](Job& job) {
      if (!*job.done) return false;
      job.thread.join();
      return true;
    });
    jobs.push_back({std::move(thread), std::move(done)});
  }
  void JoinAll() {
    std::vector<Job> all;
    {
      std::lock_guard lock(mutex);
      all.swap(jobs);
    }
    for (Job& job : all) job.thread.join();
  }
};

CurlHttpForm::CurlHttpForm(Poster toMainThread, Options options)
    : toMain_(std::move(toMainThread)), options_(std::move(options)), workers_(std::make_shared<Workers>()) {}

// Cuts posts still under way short and waits for their workers; libcurl itself stays started.
CurlHttpForm::~CurlHttpForm() {
  workers_->closing = true;
  workers_->JoinAll();
}

std::string CurlHttpForm::Encode(const FormFields& fields) {
  std::string body;
  const CurlLibrary* lib = CurlLibrary::Get();
  CURL* curl = lib ? lib->easy_init() : nullptr;
  if (!curl) return body;
  for (auto& [name, value] : fields) {
    if (!body.empty()) body += '&';
    char* n = lib->easy_escape(curl, name.c_str(), static_cast<int>(name.size()));
    char* v = lib->easy_escape(curl, value.c_str(), static_cast<int>(value.size()));
    body += std::string(n ? n : "") + "=" + (v ? v : "");
    lib->free(n);
    lib->free(v);
  }
  lib->easy_cleanup(curl);
  return body;
}

Answer<HttpResult> CurlHttpForm::Post(const std::string& url, const FormFields& fields) {
  Answer<HttpResult> answer;
  auto done = std::make_shared<std::atomic<bool>>(false);
  // libcurl is opened on the worker, at the first post: the frames go on meanwhile.
  std::thread worker([answer, url, fields, toMain = toMain_, options = options_, workers = workers_, done]() mutable {
    HttpResult result;
    std::string body = Encode(fields);
    const CurlLibrary* lib = CurlLibrary::Get();
    CURL* curl = lib ? lib->easy_init() : nullptr;
    if (curl) {
      // Polled by libcurl at least once a second: a closing form ends the transfer.
      lib->easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
      lib->easy_setopt(curl, CURLOPT_XFERINFODATA, workers.get());
      lib->easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, +[](void* w, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Workers*>(w)->closing ? 1 : 0;
      });
      lib->easy_setopt(curl, CURLOPT_URL, url.c_str());
      lib->easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
      lib->easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
      lib->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
      // A form service answers a post with a redirect to its "thank you" page (a 303, then a GET): the
      // final answer is the one judged. Only to https, and not far.
      lib->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
      lib->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
      lib->easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
      lib->easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
      lib->easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
      if (!options.caFile.empty()) lib->easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
      lib->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
      lib->easy_setopt(curl, CURLOPT_TIMEOUT, options.totalTimeoutSeconds);
      lib->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
      lib->easy_setopt(curl, CURLOPT_WRITEFUNCTION, +[](char*, size_t size, size_t n, void*) { return size * n; });
      CURLcode rc = lib->easy_perform(curl);
      result.sent = rc == CURLE_OK;
      if (result.sent) {
        lib->easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
      } else {
        result.error = lib->easy_strerror(rc);
        result.problem = ProblemOf(rc);
      }
      lib->easy_cleanup(curl);
    } else {
      result.error = "libcurl could not start";
      result.problem = HttpProblem::Other;
    }
    toMain([answer, result]() mutable { answer.Set(result); });
    *done = true;
  });
  workers_->Add(std::move(worker), std::move(done));
  return answer;
}

}  // namespace engine
