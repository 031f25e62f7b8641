/*
 * Checks LinkAnnouncer::Observe against whole sequences of link picture requests, each on a fresh
 * announcer. The expected rule is that nothing is announced until the router-to-ISP picture is
 * shown while the PC-to-router picture is shown; after that, each request that changes a picture's
 * state is announced and a repeat is not.
 */
#include "state/LinkAnnouncer.h"

#include <gtest/gtest.h>

#include <vector>

namespace linkpanel {
namespace {

constexpr LinkPicture PC = LinkPicture::PcRouter;
constexpr LinkPicture ISP = LinkPicture::RouterIsp;

// One request: which picture, whether it is to be shown, and whether Observe should return true
// for it.
struct Step {
    LinkPicture which;
    bool shown;
    bool announced;
};

// The link picture requests of whole runs, in the order the core makes them, and which of
// them are told.
TEST(LinkAnnouncer, SilentUntilTheFirstConnectionThenEveryChange) {
    struct Run {
        const char* name;
        std::vector<Step> steps;
    };
    const Run runs[] = {
        {"start-up clears both, the router is found, its first status comes in",
         {{ISP, false, false},
          {PC, false, false},
          {PC, true, false},
          {ISP, true, false},
          {PC, true, false}}},
        {"a first failure is tolerated, the second clears the Internet link",
         {{PC, true, false}, {ISP, true, false}, {ISP, false, true}, {PC, true, false}}},
        {"the Internet link flaps: each change, no repeat",
         {{PC, true, false},
          {ISP, true, false},
          {ISP, false, true},
          {ISP, false, false},
          {ISP, true, true},
          {ISP, true, false},
          {ISP, false, true}}},
        {"the router goes silent and comes back",
         {{PC, true, false},
          {ISP, true, false},
          {ISP, false, true},
          {PC, false, true},
          {PC, true, true},
          {ISP, true, true}}},
        {"found and lost again before any status: start-up never completed",
         {{ISP, false, false},
          {PC, false, false},
          {PC, true, false},
          {ISP, false, false},
          {PC, false, false},
          {PC, true, false}}},
        {"the Internet status while no router is shown does not complete it",
         {{ISP, true, false}, {PC, true, false}, {PC, false, false}}},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.name);
        // A fresh announcer per run, so no run's state carries into the next; on a failure the
        // trace names the run and the streamed index names the step.
        LinkAnnouncer announcer;
        int index = 0;
        for (const Step& step : run.steps) {
            // In the second run, PC then ISP shown completes start-up silently, so the third step,
            // ISP cleared, is the first to return true.
            EXPECT_EQ(announcer.Observe(step.which, step.shown), step.announced)
                << "step " << index;
            ++index;
        }
    }
}

}  // namespace
}  // namespace linkpanel
