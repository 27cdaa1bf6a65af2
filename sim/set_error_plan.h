#pragma once
// Error statuses a test asked the agent to answer on the next SET that writes
// a given object (a fault of the device, not a check of the value), SETs a
// test asked to be lost: the device neither carries them out nor answers, as
// when the request never reached it, SETs whose answers are lost: the device
// carries them out but its answer never arrives, and restarts that go
// unanswered: the device carries out the SET and goes down before its answer
// leaves.

#include <map>

#include "sim/oid.h"

namespace sim {

class SetErrorPlan {
public:
    // What Take gives for a SET that is to be lost.
    static constexpr int kLost = -1;

    // The status for the SET of the object after `after` SETs of it passed.
    void Add(const Oid& oid, int status, int after = 0) { planned_[oid] = {status, after}; }

    // The next `count` SETs writing the object are lost (retries included).
    void Lose(const Oid& oid, int count);
    // The next `count` SET requests writing the object, after `after` SETs
    // of it passed as usual, are carried out but their answers never leave;
    // a retry of such a request (the same request id) is dropped unanswered,
    // not carried out again.
    void LoseAnswers(const Oid& oid, int count, int after = 0);

    // How many requests AllSets plans when it names no count.
    static constexpr int kEvery = -1;

    // Every SET request from now on, after `after` requests passed: answered
    // with `status` (0: carried out and answered as usual), or lost (kLost);
    // only `count` requests (kEvery: all), the later ones as usual.
    // Retries of a request (the same request id) fare as it did.
    void AllSets(int status, int after, int count = kEvery) { all_ = {status, after, count}; }

    // The status planned for the object in the SET request `requestId`: the
    // object's own plan first (once), then the plan for every SET; 0 when
    // none is planned, kLost for a SET to be lost (its answer is then marked
    // lost).
    int Take(const Oid& oid, long requestId);

    // Whether the answer about to go out belongs to a lost SET; once.
    bool TakeAnswerLost();

    // The next `count` SETs that restart the device go unanswered (0: none).
    void QuietRestarts(int count) { quietRestarts_ = count; }
    // For the answer to a SET that restarts the device: whether it is to be
    // left unsent; counts one of the quiet restarts.
    bool TakeQuietRestart();

private:
    struct Planned {
        int status = 0;
        int after = 0;        // SETs of the object still let through first
        int count = kEvery;   // for every SET: requests still planned so
    };

    // The status of the request `requestId` under the plan for every SET.
    int TakeForRequest(long requestId);

    std::map<Oid, Planned> planned_;
    Planned all_;
    long lastRequest_ = -1;
    int lastRequestStatus_ = 0;
    std::map<Oid, int> lost_;
    std::map<Oid, Planned> answersLost_;  // count: the answers still to lose
    long carriedRequest_ = -1;   // a SET carried out whose answer is being lost
    long answeredNever_ = -1;    // the last such SET, once its answer was dropped
    bool answerLost_ = false;
    int quietRestarts_ = 0;
};

}  // namespace sim
