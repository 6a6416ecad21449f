/*
 * Serves small pictures over loopback and builds ad textures from JSON records that point at them.
 * A test composes the text from the inside out, surfaces first and then the record around them,
 * and hands it to the loader, stepping until the loading is done.
 */
#pragma once

#include "campaign/presentation/PresentationTypes.h"
#include "tests/campaign/client/ClientWorld.h"

namespace VantrixOrbiqSDK {

/// A loopback server with plain creatives: "red", "green" and "blue", 64 pixels square, and "lost", which is not there.
class AdTest : public ClientTest {
public:
    AdTest()
    {
        RegisterCampaignPresentationTypes();
        for (const char* name : {"red", "green", "blue"})
            server.On(fmt::format("/{}.png", name),
                      {.body = Texture(64, 64, *Color::Parse(name)).EncodePng(), .contentType = "image/png"});
        server.On("/lost.png", {.status = 404});
    }

    /// A surface whose creatives show for five seconds each.
    std::string Surface(PixelRect region, const std::vector<std::string>& creatives) const
    {
        std::vector<std::string> assets;
        // The name serves as campaign id, picture path and click address alike, so "red" asks for
        // /red.png, which the constructor serves. Doubled braces are how fmt writes a literal one.
        for (const std::string& name : creatives)
            assets.push_back(fmt::format("{{'campaign_id':'{0}','asset_image':'{1}/{0}.png','display_duration':5,"
                                         "'click_url':'https://example.com/{0}'}}",
                                         name, server.Url()));
        return fmt::format("{{'surface_id':'s','surface_position_x':{},'surface_position_y':{},'surface_width':{},"
                           "'surface_height':{},'surface_assets':[{}]}}",
                           region.x, region.y, region.width, region.height, Text::Join(assets, ","));
    }

    static std::string Record(Vec2i size, const std::vector<std::string>& surfaces)
    {
        return fmt::format("{{'texture_id':'T','texture_width':{},'texture_height':{},'texture_surfaces':[{}]}}",
                           size.x, size.y, Text::Join(surfaces, ","));
    }

    static AdTextureInfoPtr Info(const std::string& record)
    {
        return std::make_shared<OrbiqInGameAdTextureInfoDataInternal>("session", Json::Parse(record),
                                                                      OrbiqInGameAdType::Server);
    }

    // Steps the world until the task is done before asking for its result, then looks the textures
    // up by "T", the id that every record here carries. Builds within one test therefore share
    // that id, whatever their size or surfaces.
    AdTexturesPtr Build(Vec2i size, const std::vector<std::string>& surfaces,
                        OrbiqInGameAdTextureFlags flags = OrbiqInGameAdTextureFlags::None)
    {
        const Task<> task = OrbiqInGameAds::CreateInGameAdTexturesAsync(Info(Record(size, surfaces)), {}, 4, flags);
        StepUntil([&] { return task.IsDone(); });
        task.Result();
        return OrbiqInGameAds::GetExistingInGameAdTextures("T");
    }
};

} // namespace VantrixOrbiqSDK
