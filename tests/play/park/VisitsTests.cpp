#include "game/park/areas/Area.h"
#include "game/park/hub/ParkManager.h"
#include "game/park/shows/ParkEventHandlerStarShow.h"
#include "game/park/visitors/Character.h"
#include "game/progression/research/ResearchManager.h"
#include "platform/scene/FrameLoop.h"
#include "tests/support/Game.h"
#include "tests/support/Parks.h"
#include "tools/playtest/Shortcuts.h"
#include "tools/playtest/bot/Bot.h"

using namespace Velmor;

namespace {

/// Follows every visit from frame to frame, and notes each visitor who steps into an area that the park sends nobody
/// into but in one way: the reception from the bus, a star show running to its show, the plant room and the
/// research area never. The exit ends a visit however it is reached.
class Usher {
public:
    Usher()
    {
        _instance = this;
        FrameLoop::AddSystem(EFramePhase::FRAME_END, [] {
            if (_instance)
                _instance->LookAtEveryVisitor();
        });
    }
    ~Usher() { _instance = nullptr; }

    /// Who went where.
    std::vector<std::string> strays;
    /// The visitors seen going into a second area.
    std::set<int> roamers;

private:
    struct Visit {
        bool isByBus = false;
        std::vector<std::string> areas;
        /// As in the frame before.
        Handle<Area> area;
        EBehaviour behaviour = EBehaviour::NULL_;
    };

    void LookAtEveryVisitor()
    {
        std::map<int, Visit> now;
        for (const auto& [id, visitor] : ParkManager::_pCharacterLookup()) {
            const Handle<Area> area = visitor->_pArea();
            const EBehaviour behaviour = visitor->_pCurrentBehaviour();
            // The bus hands each arrival the reception before it walks there; a visitor sent back walks without one.
            const bool isOffTheBus = area.As<AreaReception>() && behaviour == EBehaviour::WALK_TO_AREA;
            const auto last = _visits.find(id);
            Visit visit = last == _visits.end() || (isOffTheBus && last->second.area != area)
                              ? Visit{.isByBus = isOffTheBus}
                              : last->second;
            if (area && area != visit.area) {
                const std::optional<std::string_view> why = Stray(area, visit);
                visit.areas.push_back(area->_pId());
                if (why)
                    strays.push_back(fmt::format("visitor {}, {}, went {}: {}", id,
                                                 visit.isByBus ? "off the bus" : "placed in the park at its opening",
                                                 *why, fmt::join(visit.areas, " > ")));
                if (visit.areas.size() >= 2)
                    roamers.insert(id);
            }
            visit.area = area;
            visit.behaviour = behaviour;
            now[id] = std::move(visit);
        }
        _visits = std::move(now);
    }

    static std::optional<std::string_view> Stray(const Handle<Area>& area, const Visit& visit)
    {
        if (area.As<AreaReception>() && !(visit.isByBus && visit.areas.empty()))
            return "into the reception once in the park";
        if (area.As<AreaPowerRoom>() || area->GetComponentInChildren<ResearchManager>(EInactive::INCLUDE))
            return "where visitors have no business";
        if (area->GetComponentInChildren<ParkEventHandlerStarShow>(EInactive::INCLUDE) &&
            visit.behaviour != EBehaviour::RUN_TO_EVENT)
            return "into the star show without running to its show";
        return std::nullopt;
    }

    inline static Usher* _instance = nullptr;
    std::map<int, Visit> _visits;
};

using VisitsInEachPark = testing::TestWithParam<EPark>;

INSTANTIATE_TEST_SUITE_P(Each, VisitsInEachPark, testing::ValuesIn(Parks::All()),
                         [](const auto& test) { return EnumName(test.param); });

} // namespace

TEST_P(VisitsInEachPark, TakeNobodyBackIntoTheReceptionNorIntoAnAreaKeptForOneWayIn)
{
    // From the opening to the last show of the day.
    constexpr double PLAY_SECONDS = 240;
    Game game;
    Playtest::Shortcuts::MarkLessonsDone();
    Playtest::Shortcuts::StartIn(GetParam());
    Usher usher;
    ASSERT_TRUE(game.WaitUntil([] { return ParkManager::_pIsInitialised(); }));
    ASSERT_EQ(ParkManager::_pParkInfo()->_park, GetParam());
    // So that every area is open to those who wander.
    Playtest::Shortcuts::BuyEverything(game);

    Playtest::PlayLikeAPlayer(game, PLAY_SECONDS, {}, GetParam());

    EXPECT_FALSE(usher.roamers.empty()) << "nobody went on from their first area";
    EXPECT_THAT(usher.strays, testing::IsEmpty());
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}
