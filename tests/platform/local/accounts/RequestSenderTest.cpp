#include "platform/local/accounts/CurlRequestSender.h"
#include "tests/platform/local/accounts/SigningServer.h"
#include "tests/support/Answer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>

namespace prismo {

namespace {

using Clock = std::chrono::steady_clock;

class RequestSenderTest : public testing::Test {
  protected:
    static std::string url(const std::string& path) {
        return std::string("https://") + SigningServer::host + path;
    }

    /// The status of one request, sent by a new sender.
    int status(const AccountRequest& request, const TransferOptions& options,
               const AccountSecrets& secrets = SigningServer::secrets()) {
        CurlRequestSender sender(options);
        Answer<int> answer;
        sender.send(request, secrets, answer.completion());
        return answer.get();
    }
    int status(const AccountRequest& request) { return status(request, server.options()); }

    SigningServer server;
};

/// A port of this machine that accepts connections and never answers.
class SilentPort {
  public:
    SilentPort() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = ::htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (::bind(socket_.get(), generic, size) != 0 || ::listen(socket_.get(), 8) != 0 ||
            ::getsockname(socket_.get(), generic, &size) != 0)
            throw std::system_error(errno, std::generic_category(), "listen");
        port_ = ::ntohs(address.sin_port);
    }
    int port() const { return port_; }
    bool hasConnection() const {
        pollfd ready{socket_.get(), POLLIN, 0};
        return ::poll(&ready, 1, 0) > 0;
    }
    /// Sends requests for the server to this port.
    TransferOptions options(TransferOptions options) const {
        options.connectTo = std::string(SigningServer::host) + "::127.0.0.1:" + std::to_string(port_);
        options.connectTimeout = options.timeout = std::chrono::milliseconds(300);
        return options;
    }

  private:
    UniqueFd socket_;
    int port_ = 0;
};

} // namespace

TEST_F(RequestSenderTest, PostIsAcceptedByAnotherImplementation) {
    EXPECT_EQ(status({"POST",
                      url("/1.1/friendships/create.json"),
                      {{"screen_name", "quillmoth"}, {"follow", "FALSE"}},
                      {}}),
              200);
    const auto request = server.request();
    EXPECT_EQ(request["method"], "POST");
    EXPECT_EQ(request["path"], "/1.1/friendships/create.json");
    EXPECT_EQ(request["body"], "follow=FALSE&screen_name=quillmoth");
    EXPECT_EQ(request["headers"]["content-type"], "application/x-www-form-urlencoded");
}

TEST_F(RequestSenderTest, GetCarriesItsParametersInTheQuery) {
    EXPECT_EQ(status({"GET", url("/1.1/users/show.json"), {{"screen_name", "quillmoth"}}, {}}), 200);
    const auto request = server.request();
    EXPECT_EQ(request["method"], "GET");
    EXPECT_EQ(request["query"], "screen_name=quillmoth");
    EXPECT_EQ(request["body"], "");
}

TEST_F(RequestSenderTest, ReservedAndUnicodeCharactersArriveAsGiven) {
    const std::map<std::string, std::string> parameters{
        {"a b&c=d", "1+1=2 & 100% ~*'()!"}, {"größe", "Ωmega 😀\r\n\t\"<>\\^`{|}"}, {"leer", ""}};
    for (const auto* method : {"GET", "POST"}) {
        EXPECT_EQ(status({method, url("/p/%C3%B6%2Fx"), parameters, {}}), 200) << method;
        std::map<std::string, std::string> arrived;
        for (const auto& [name, value] :
             server.request()["parameters"].get<std::vector<std::array<std::string, 2>>>())
            arrived[name] = value;
        EXPECT_EQ(arrived, parameters) << method;
    }
}

TEST_F(RequestSenderTest, QueryOfTheUrlIsSignedToo) {
    for (const auto* method : {"GET", "POST"}) {
        EXPECT_EQ(status({method, url("/x?b=2&a=%20+z&b=1&c"), {{"b", "0"}}, {}}), 200) << method;
        EXPECT_EQ(server.request()["parameters"].size(), 5U) << method;
    }
}

TEST_F(RequestSenderTest, HostIsSignedInLowerCaseAndWithItsPort) {
    EXPECT_EQ(status({"GET", "HTTPS://API.Example.TEST:443/x", {}, {}}), 200);
    EXPECT_EQ(status({"GET", "https://api.example.test:8443/x", {}, {}}), 200);
}

TEST_F(RequestSenderTest, WrongSecretIsRefused) {
    auto secrets = SigningServer::secrets();
    secrets.tokenSecret += "x";
    EXPECT_EQ(status({"POST", url("/x"), {}, {}}, server.options(), secrets), 401);
    secrets = SigningServer::secrets();
    secrets.consumerSecret += "x";
    EXPECT_EQ(status({"POST", url("/x"), {}, {}}, server.options(), secrets), 401);
}

TEST_F(RequestSenderTest, ServerOfAnUnknownAuthorityIsNotTrusted) {
    const SigningServer other;
    auto options = server.options();
    options.certificates = other.options().certificates;
    EXPECT_EQ(status({"POST", url("/x"), {}, {}}, options), 0);
    EXPECT_FALSE(server.hasRequest());
}

TEST_F(RequestSenderTest, SystemCertificatesAreNotUsed) {
    auto options = server.options();
    options.certificates.clear();
    EXPECT_EQ(status({"POST", url("/x"), {}, {}}, options), 0);
}

TEST_F(RequestSenderTest, CertificateOfAnotherHostIsNotTrusted) {
    EXPECT_EQ(status({"POST", "https://other.example.test/x", {}, {}}, server.options("other.example.test")),
              0);
    EXPECT_FALSE(server.hasRequest());
}

TEST_F(RequestSenderTest, RedirectionIsTheAnswer) {
    EXPECT_EQ(status({"GET", url("/redirect"), {}, {}}), 302);
    EXPECT_EQ(server.request()["path"], "/redirect");
    EXPECT_FALSE(server.hasRequest());
}

TEST_F(RequestSenderTest, OnlyHttpsUrlsAreSent) {
    for (const auto* address : {"api.example.test/x", "", "https://", "https://user:word@api.example.test/x",
                                "https://api.example.test/a b", "https://api.example.test/\r\nX: y"})
        EXPECT_EQ(status({"GET", address, {}, {}}), 0) << address;
    EXPECT_FALSE(server.hasRequest());
}

TEST_F(RequestSenderTest, OtherMethodsAreNotSent) {
    EXPECT_EQ(status({"DELETE", url("/x"), {}, {}}), 0);
    EXPECT_EQ(status({"get", url("/x"), {}, {}}), 0);
    EXPECT_FALSE(server.hasRequest());
}

TEST_F(RequestSenderTest, NobodyListeningIsNoAnswer) {
    auto options = server.options();
    options.connectTo = std::string(SigningServer::host) + "::127.0.0.1:1";
    EXPECT_EQ(status({"GET", url("/x"), {}, {}}, options), 0);
}

TEST_F(RequestSenderTest, ServerThatNeverAnswersTimesOut) {
    auto options = server.options();
    options.timeout = std::chrono::milliseconds(300);
    EXPECT_EQ(status({"GET", url("/silent"), {}, {}}, options), 0);
    EXPECT_EQ(server.request()["path"], "/silent");
}

TEST_F(RequestSenderTest, ConnectionThatIsNeverMadeTimesOut) {
    const SilentPort port;
    EXPECT_EQ(status({"GET", url("/x"), {}, {}}, port.options(server.options())), 0);
    EXPECT_TRUE(port.hasConnection());
}

TEST_F(RequestSenderTest, WithoutTlsNothingIsSent) {
    const SilentPort port;
    for (const auto* scheme : {"http", "ftp", "ws", "telnet"})
        EXPECT_EQ(status({"GET", scheme + std::string("://api.example.test/x"), {}, {}},
                         port.options(server.options())),
                  0);
    EXPECT_FALSE(port.hasConnection());
}

TEST_F(RequestSenderTest, SlowRequestDoesNotHoldUpAnother) {
    CurlRequestSender sender(server.options());
    Answer<int> silent;
    Answer<int> other;
    sender.send({"GET", url("/silent"), {}, {}}, SigningServer::secrets(), silent.completion());
    sender.send({"GET", url("/x"), {}, {}}, SigningServer::secrets(), other.completion());
    EXPECT_EQ(other.get(), 200);
    EXPECT_FALSE(silent.isThere());
}

TEST_F(RequestSenderTest, DestructorWaitsForRunningRequests) {
    std::optional<CurlRequestSender> sender(server.options());
    Answer<int> answer;
    sender->send({"GET", url("/slow"), {}, {}}, SigningServer::secrets(), answer.completion());
    sender.reset();
    ASSERT_TRUE(answer.isThere());
    EXPECT_EQ(answer.get(), 200);
}

TEST_F(RequestSenderTest, DestructorAbortsSlowRequests) {
    std::optional<CurlRequestSender> sender(server.options());
    Answer<int> answer;
    sender->send({"GET", url("/silent"), {}, {}}, SigningServer::secrets(), answer.completion());
    ASSERT_EQ(server.request()["path"], "/silent");
    const auto start = Clock::now();
    sender.reset();
    EXPECT_LT(Clock::now() - start, CurlRequestSender::farewell + std::chrono::seconds(5));
    ASSERT_TRUE(answer.isThere());
    EXPECT_EQ(answer.get(), 0);
}

TEST_F(RequestSenderTest, RequestGivenByACompletionAtTheEndIsAnswered) {
    std::optional<CurlRequestSender> sender(server.options());
    Answer<int> second;
    auto* const given = &*sender;
    sender->send({"GET", url("/slow"), {}, {}}, SigningServer::secrets(), [&, given](int) {
        given->send({"GET", url("/silent"), {}, {}}, SigningServer::secrets(), second.completion());
    });
    sender.reset();
    ASSERT_TRUE(second.isThere());
    EXPECT_EQ(second.get(), 0);
}

TEST_F(RequestSenderTest, SenderWithNothingToDoEndsAtOnce) {
    std::optional<CurlRequestSender> sender(server.options());
    const auto start = Clock::now();
    sender.reset();
    EXPECT_LT(Clock::now() - start, CurlRequestSender::farewell);
}

TEST_F(RequestSenderTest, RequestsComeFromAllThreads) {
    CurlRequestSender sender(server.options());
    constexpr std::size_t count = 8;
    std::array<Answer<int>, count> answers;
    std::vector<std::thread> threads;
    threads.reserve(count);
    for (auto& answer : answers)
        threads.emplace_back([&] {
            sender.send({"POST", url("/x"), {{"a", "b"}}, {}}, SigningServer::secrets(), answer.completion());
        });
    for (auto& thread : threads)
        thread.join();
    for (auto& answer : answers)
        EXPECT_EQ(answer.get(), 200);
}

} // namespace prismo
