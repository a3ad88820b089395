#pragma once
// Every duration of the account, gathered so that tests can shorten them.
#include <chrono>

struct Tempi {
    using ms = std::chrono::milliseconds;

    ms inattivita{12'000};      // a request is given up after this long without data
    ms attesa{60'000};          // the whole of a request (and its one repetition), by default
    ms attesaPresente{8'000};   // heartbeat
    ms attesaAcquisti{30'000};  // purchases confirmed so far
    ms attesaAcquisto{45'000};  // payment page
    ms ritardo{2'500};          // quiet time after the last profile change before an upload
    ms subito{50};              // an upload asked for at once
    ms riprova{15'000};         // next upload attempt after a network failure
    ms battito{60'000};         // heartbeat period
};
