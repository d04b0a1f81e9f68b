/*
 * Sends real requests from a device's network to a local test server and checks the replies, the
 * files and what the server was asked. `keep()` is the reply handler of most tests; it appends to
 * `replies`, and `next_reply()` runs one frame and takes the reply out again. Replies are handed
 * over during a frame, so a test decides when handlers run. The later tests end requests early or
 * destroy the owner of a request from within its own handler.
 */
#include <filesystem>

#include "support/device.hpp"
#include "support/server.hpp"

namespace zarvelo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

class Net : public testing::Test, public Owner {
protected:
    // The handler holds `this`, so the fixture has to outlive the requests that use it.
    Network::OnReply keep() {
        return [this](const Reply& reply) { replies.push_back(reply); };
    }

    /// The one reply, which must take exactly one frame.
    Reply next_reply() {
        // A reply left over from earlier would be mistaken for the one awaited here.
        EXPECT_THAT(replies, IsEmpty());
        device.frame();
        EXPECT_EQ(replies.size(), 1U);
        // Empties the store for the next call. `at` throws if no reply came, since the expectation
        // above does not stop the test.
        return std::exchange(replies, {}).at(0);
    }

    Reply get(const std::string& url) {
        network.get(*this, url, keep());
        return next_reply();
    }

    Reply download(const std::string& target, const std::string& file, Network::Check accept = {}) {
        network.download(*this, server.url(target), file, keep(), std::move(accept));
        return next_reply();
    }

    // Looks at the whole folder, so a partly written file under another name counts too.
    bool no_documents() const { return std::filesystem::is_empty(device.platform.setup.documents); }

    TestServer server;
    TestDevice device;
    // Bound to a member of `device`, which must therefore be declared first.
    Network& network = device.platform.network;
    std::vector<Reply> replies;
};

TEST_F(Net, ARequestGetsTheStatusHeadersAndBodyOfWhereItWasSentOn) {
    server.answer("/old", {.status = 302, .headers = {{"Location", "/new"}, {"X-Old", "1"}}});
    // The length is given because the body has a zero byte in the middle, at which a plain literal
    // would end.
    server.answer("/new", {.body = std::string("a\0b", 3), .content_type = "image/png"});

    const Reply reply = get(server.url("/old"));
    EXPECT_TRUE(reply.ok());
    // The reply keeps the address that was asked for, while its status, headers and body come from
    // `/new`.
    EXPECT_EQ(reply.url, server.url("/old"));
    EXPECT_EQ(reply.body, std::string("a\0b", 3));
    EXPECT_EQ(reply.content_type(), "image/png");
    EXPECT_FALSE(reply.headers.contains("x-old"));

    const Reply absent = get(server.url("/absent"));
    // A 404 is an answer like another: `error` stays empty and only `ok()` turns false.
    EXPECT_EQ(absent.error, std::nullopt);
    EXPECT_EQ(absent.status, 404);
    EXPECT_FALSE(absent.ok());
}

TEST_F(Net, ValuesGoOutUnescapedUnlessTheyWouldBreakTheRequest) {
    get(server.url("/a/../b.php?id=q+/w==&list=[1,{2}]|%2F&e="));
    get(server.url("/?a=x y#z&b=é\r\nCookie: stolen"));
    EXPECT_THAT(server.requests(), ElementsAre("/a/../b.php?id=q+/w==&list=[1,{2}]|%2F&e=",
                                               "/?a=x%20y%23z&b=%C3%A9%0D%0ACookie:%20stolen"));
}

TEST_F(Net, WhatIsNoWebAddressFailsOnTheNextFrame) {
    device.patience = {};
    // In turn: no host, no scheme, no host before the query, two schemes that are not for the web,
    // and nothing at all.
    for (const std::string& url :
         {"http:///" + server.host() + "/", server.host() + "/", std::string("https://?a=1"),
          std::string("file:///dev/null"), "ftp://" + server.host(), std::string()}) {
        EXPECT_THAT(get(url).error, Optional(HasSubstr("address"))) << url;
    }

    // Here the request is made in the middle of a frame. `next_reply()` first checks that nothing
    // has arrived, so the failure must wait for the frame after.
    device.platform.timers.after(*this, 0ms, [this] { network.get(*this, "https:///", keep()); });
    device.frame();
    EXPECT_TRUE(next_reply().error);
}

TEST_F(Net, AFailedDownloadIsAnErrorAndLeavesNoFile) {
    const auto redirect = [](std::string to) {
        return Answer{.status = 302, .headers = {{"Location", std::move(to)}}};
    };
    server.answer("/cut", {.body = "0123456789", .fault = Answer::Fault::cut_short});
    // One byte more than a body may have.
    server.answer("/huge", {.body = std::string(Transfer::max_body_size + 1, 'x')});
    server.answer("/circle", redirect("/circle"));
    // The answer comes from the web, but it points to a scheme that must not be followed.
    server.answer("/local", redirect("file:///dev/null"));
    for (const char* target : {"/cut", "/huge", "/circle", "/local"}) {
        const Reply reply = download(target, "icon.png");
        EXPECT_TRUE(reply.error && !reply.saved && reply.body.empty()) << target;
    }

    server.answer("/fine", {.body = "picture"});
    // The first name leads out of the documents folder, the second into a folder that does not
    // exist.
    for (const char* file : {"../icon.png", "no/folder.png"}) {
        EXPECT_TRUE(download("/fine", file).error) << file;
    }
    EXPECT_TRUE(no_documents());
}

TEST_F(Net, ADownloadReplacesItsFileOnlyWithAnAcceptedAnswer) {
    const auto is_png = [](const Reply& reply) { return reply.content_type() == "image/png"; };
    server.answer("/png", {.body = "picture", .content_type = "image/png"});
    server.answer("/html", {.body = "log in first", .content_type = "text/html"});
    server.answer("/same", {.status = 304});

    EXPECT_TRUE(download("/png", "icon.png", is_png).saved);
    // The server answers this with success; it is the check that turns it down. The next two pass
    // no check and fail by their status, 404 and 304.
    EXPECT_FALSE(download("/html", "icon.png", is_png).saved);
    EXPECT_FALSE(download("/absent", "icon.png").saved);
    EXPECT_FALSE(download("/same", "icon.png").saved);
    // Still the body of the first download, after three that were not saved.
    EXPECT_EQ(device.platform.files.read("icon.png"), "picture");
}

TEST_F(Net, AServerThatNobodyVouchesForIsNotAsked) {
    TestServer impostor(TestServer::Security::self_signed);
    EXPECT_THAT(get(impostor.url("/")).error, Optional(HasSubstr("certificate")));
    // The connection ends at the certificate, before the request itself is sent.
    EXPECT_THAT(impostor.requests(), IsEmpty());
}

TEST_F(Net, ASilentServerHoldsUpNothingElseAndTimesOut) {
    server.answer("/silent", {.fault = Answer::Fault::hang});
    network.get(*this, server.url("/silent"), keep());
    device.patience = 200ms;
    network.get(*this, "https:///", keep());
    next_reply();

    // One frame has passed in `next_reply()` and another follows in the next call, so the two
    // together with this wait make up exactly the timeout.
    device.wait(Network::timeout - 2 * frame_period);
    EXPECT_THAT(next_reply().error, Optional(HasSubstr("Timed out")));
    EXPECT_EQ(network.running(), 0U);
}

TEST_F(Net, ACancelledOrOrphanedDownloadIsNeverHeardOfAgain) {
    server.answer("/", {.body = "picture"});
    Group& owner = device.content().add<Group>();
    Handle cancelled = network.download(*this, server.url("/a"), "a.png", keep());
    network.download(owner, server.url("/b"), "b.png", keep());
    network.settle(10s);
    // Both requests have reached the server, so what follows cancels downloads that are under way
    // or done, not ones that were never sent.
    ASSERT_EQ(server.requests().size(), 2U);

    cancelled.cancel();
    owner.remove();
    // Cancelled before a frame has run; the count of requests must stay at two.
    Handle{network.get(*this, server.url("/never_sent"), keep())}.cancel();
    device.wait(100ms);
    EXPECT_THAT(replies, IsEmpty());
    EXPECT_EQ(server.requests().size(), 2U);
    EXPECT_TRUE(no_documents());
}

struct Shop : Group, Scene {
    Shop(Group& parent, TestServer& server, std::vector<std::string>& heard) : Group(parent) {
        for (const char* target : {"/first", "/second"}) {
            platform().network.get(*this, server.url(target), [this, &heard, target](const Reply&) {
                // Replaces the scene and so destroys this shop while its handler runs. The next
                // line still reads `name` and the captures, which must stay alive until the
                // handler returns.
                platform().scenes.go_to("shop");
                heard.push_back(name + target);
            });
        }
    }
    // The length forces the text onto the heap, so reading it from a destroyed shop would touch
    // freed memory.
    std::string name = "a name that is too long to be stored in place";
};

TEST_F(Net, AReplyHandlerMayDestroyItsOwnScene) {
    std::vector<std::string> heard;
    device.platform.scenes.define<Shop>("shop", server, heard);
    device.platform.scenes.go_to("shop");
    // Each frame delivers `/first` to the current shop, which makes way for a new one. Its
    // `/second` loses its owner and is dropped, so three frames leave three entries.
    device.wait(3 * frame_period);
    EXPECT_THAT(heard,
                testing::AllOf(testing::SizeIs(3), testing::Each(testing::EndsWith("/first"))));
}

TEST_F(Net, AReplyHandlerMayDestroyItsOwnerOrThrow) {
    device.expects_errors = true;
    struct Client : Owner {
        Handle request;
    };
    auto client = std::make_unique<Client>();
    client->request = network.get(*client, server.url("/"), [&](const Reply& reply) {
        // Destroys the owner and, with it, the handle of the request being answered. `reply` must
        // survive this, as its body becomes the message of the error.
        client.reset();
        throw std::runtime_error(reply.body);
    });
    // The same frame also delivers the client's reply, whose handler throws. That must not keep
    // this second reply from arriving.
    EXPECT_EQ(get(server.url("/")).status, 404);
    EXPECT_THAT(device.errors(), ElementsAre("Not found"));
}

}  // namespace
}  // namespace zarvelo
