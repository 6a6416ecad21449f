#pragma once

#include "campaign/client/ClientTypes.h"
#include "campaign/client/LogUtils.h"
#include "campaign/client/connection/OrbiqConnectInternal.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/World.h"

namespace VantrixOrbiqSDK {

using Code = OrbiqConnectResponseCode;

/// What an operation's callback was given, and how often it was called.
template <class... Results>
struct Answer {
    struct Recorded {
        int calls = 0;
        std::tuple<Results...> results;
        Code code{};
        std::string message;
        /// As a log line in the callback quotes it.
        std::string quoted;
    };

    operator Completion<Results...>() const
    {
        return [recorded = _recorded](const Results&... results, Code code, const std::string& message) {
            *recorded = {recorded->calls + 1, {results...}, code, message, LogUtils::ServerSays(message)};
        };
    }

    const Recorded* operator->() const { return _recorded.get(); }
    template <size_t I = 0>
    const auto& Get() const
    {
        return std::get<I>(_recorded->results);
    }

private:
    std::shared_ptr<Recorded> _recorded = std::make_shared<Recorded>();
};

using FlagAnswer = Answer<OptionalText>;
using CampaignsAnswer = Answer<std::optional<CampaignList>, OptionalText>;
using HistoryAnswer = Answer<std::optional<HistoryList>>;
using AdsAnswer = Answer<OptionalText, std::optional<AdTextureInfoList>>;
using NotificationsAnswer = Answer<OptionalText, std::optional<NotificationList>>;
using QrAnswer = Answer<OptionalText, RewardPtr, OptionalText>;
using EmailAnswer = Answer<OptionalText, OptionalText, std::string>;

/// A world with a connection whose test environment is a loopback server.
class ClientWorld : public World {
public:
    ClientWorld() { Connect(); }
    explicit ClientWorld(const std::filesystem::path& dataFolder) : World(dataFolder) { Connect(); }

    /// Waits for the callback, and a little longer for a second call that must not come.
    template <class... Results>
    Code Await(const Answer<Results...>& answer)
    {
        StepUntil([&] { return answer->calls > 0; });
        Step(3);
        EXPECT_EQ(answer->calls, 1);
        return answer->code;
    }

    void AnswerAllWith(LoopbackServer::Reply reply)
    {
        server.OnAny([reply](const LoopbackServer::Request&) { return reply; });
    }
    /// Single quotes stand for double ones.
    void Serve(std::string_view json)
    {
        AnswerAllWith({.body = Text::Replace(json, "'", "\""), .contentType = "application/json"});
    }

    int Hits(std::string_view path) const
    {
        return static_cast<int>(std::ranges::count(server.Requests(), path, &LoopbackServer::Request::path));
    }

    LoopbackServer server;
    Handle<OrbiqConnectInternal> connection;

private:
    void Connect()
    {
        RegisterCampaignClientTypes();
        LoadScene(Text::Replace(R"(
- name: Orbiq
  TextBible: text/campaign.csv
  OrbiqConnectInternal:
    environment: Test
    _gameName: park
    _baseUrlTest: "SERVER"
    _baseUrlProduction: "SERVER/live"
    _campaignKeyTest: test-secret
    _campaignKeyProduction: live-secret
    _defaultPrizeBox: campaign/parcel.png
)",
                                "SERVER", server.Url()));
        connection = OrbiqConnectInternal::baseInstance;
        Step();
    }
};

class ClientTest : public testing::Test, public ClientWorld {};

inline CampaignPtr MakeCampaign(std::string_view json = "{'campaign_id':'c1','end_date':'2031-01-01 00:00:00'}")
{
    return std::make_shared<OrbiqCampaignInternal>(Json::Parse(json));
}

inline CampaignRewardPtr MakeReward(std::string_view json = "{'campaign_id':'c1'}")
{
    return std::make_shared<OrbiqCampaignRewardInternal>(MakeCampaign(), Json::Parse(json));
}

} // namespace VantrixOrbiqSDK
