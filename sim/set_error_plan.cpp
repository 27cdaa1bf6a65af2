/*
 * Hands out planned faults for SETs; Take is called for each object of a request. Take checks in a
 * fixed order: a retry of a request whose answer was dropped, then lost answers, then lost SETs,
 * then the object's one-time status, then the plan for every request. TakeAnswerLost is read as an
 * answer goes out, and it turns a carried request into the one whose retries are dropped.
 */
#include "sim/set_error_plan.h"

namespace sim {

void SetErrorPlan::Lose(const Oid& oid, int count) {
    if (count > 0) lost_[oid] = count;
    else lost_.erase(oid);
}

void SetErrorPlan::LoseAnswers(const Oid& oid, int count, int after) {
    if (count > 0) answersLost_[oid] = {0, after, count};
    else answersLost_.erase(oid);
}

int SetErrorPlan::Take(const Oid& oid, long requestId) {
    if (requestId >= 0 && requestId == answeredNever_) {
        answerLost_ = true;  // a retry of a SET already carried out: dropped
        return kLost;
    }
    auto quiet = answersLost_.find(oid);
    if (quiet != answersLost_.end() && quiet->second.after > 0) {
        --quiet->second.after;
    } else if (quiet != answersLost_.end()) {
        // The SET is carried out (status 0), but its answer is marked lost. Its id is kept so that
        // TakeAnswerLost can drop later retries of it.
        if (--quiet->second.count == 0) answersLost_.erase(quiet);
        carriedRequest_ = requestId;
        answerLost_ = true;
        return 0;
    }
    auto lost = lost_.find(oid);
    if (lost != lost_.end()) {
        if (--lost->second == 0) lost_.erase(lost);
        answerLost_ = true;
        return kLost;
    }
    auto it = planned_.find(oid);
    if (it != planned_.end()) {
        if (it->second.after > 0) {
            --it->second.after;
        } else {
            int status = it->second.status;
            planned_.erase(it);
            return status;
        }
    }
    const int status = TakeForRequest(requestId);
    if (status == kLost) answerLost_ = true;
    return status;
}

int SetErrorPlan::TakeForRequest(long requestId) {
    // The bindings of one request and its retries share an id, so they all get the status decided
    // for the first binding, and the counters move only once.
    if (requestId == lastRequest_) return lastRequestStatus_;
    lastRequest_ = requestId;
    if (all_.after > 0) {
        --all_.after;
        lastRequestStatus_ = 0;
    } else if (all_.count == 0) {
        lastRequestStatus_ = 0;
    } else {
        lastRequestStatus_ = all_.status;
        if (all_.count > 0) --all_.count;
    }
    return lastRequestStatus_;
}

bool SetErrorPlan::TakeQuietRestart() {
    if (quietRestarts_ <= 0) return false;
    --quietRestarts_;
    return true;
}

bool SetErrorPlan::TakeAnswerLost() {
    bool lost = answerLost_;
    answerLost_ = false;
    if (lost && carriedRequest_ >= 0) answeredNever_ = carriedRequest_;
    carriedRequest_ = -1;
    return lost;
}

}  // namespace sim
