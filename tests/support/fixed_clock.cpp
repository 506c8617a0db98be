// The tests' wall clock, preloaded into every test process (and every program a test starts): the calendar reads
// from the day that ORVANTIS_TEST_CLOCK names ("YYYY-MM-DD HH:MM:SS", UTC), then runs on from there at the machine's
// pace. Only the wall clock moves: the monotonic clocks, and with them timers and timed waits, stay the machine's.
// Without ORVANTIS_TEST_CLOCK it gives the machine's time.
//
// It calls nothing that allocates or looks symbols up before the process has started: a sanitizer's runtime reads the
// wall clock while it starts, before it can serve an allocation, so the first reads go to the kernel directly and
// the C library's fast clock is looked up in this library's constructor, once the runtime is up.

#include <dlfcn.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>

namespace {

using ClockGetTime = int (*)(clockid_t, struct timespec*);

std::atomic<ClockGetTime> libcClock { nullptr };
constexpr long long kUnset = -1LL << 62;
std::atomic<long long> offsetNs { kUnset };

int realClock(clockid_t id, struct timespec* when)
{
    if (const ClockGetTime clock = libcClock.load(std::memory_order_acquire))
        return clock(id, when);
    return int(syscall(SYS_clock_gettime, id, when));
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
long long daysFromCivil(long long year, unsigned month, unsigned day)
{
    year -= month <= 2;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = unsigned(year - era * 400);
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + (long long)dayOfEra - 719468;
}

// Reads `count` digits of `text` at `at`; false when one is missing.
bool digits(const char* text, int& at, int count, long long& value)
{
    value = 0;
    for (int i = 0; i < count; ++i, ++at) {
        if (text[at] < '0' || text[at] > '9')
            return false;
        value = value * 10 + (text[at] - '0');
    }
    return true;
}

// The seconds since the epoch that "YYYY-MM-DD HH:MM:SS" names (the time may be left out), or false.
bool parseMoment(const char* text, long long& seconds)
{
    long long year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int at = 0;
    if (!digits(text, at, 4, year) || text[at++] != '-' || !digits(text, at, 2, month) || text[at++] != '-' || !digits(text, at, 2, day))
        return false;
    if (text[at] == ' ' || text[at] == 'T') {
        ++at;
        if (!digits(text, at, 2, hour) || text[at++] != ':' || !digits(text, at, 2, minute) || text[at++] != ':' || !digits(text, at, 2, second))
            return false;
    }
    if (text[at] != '\0' || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60)
        return false;
    seconds = daysFromCivil(year, unsigned(month), unsigned(day)) * 86400 + hour * 3600 + minute * 60 + second;
    return true;
}

// How far the tests' clock is from the machine's, fixed at the first read: every thread gets the first one's.
long long offset()
{
    long long known = offsetNs.load(std::memory_order_acquire);
    if (known != kUnset)
        return known;
    long long wanted = 0;
    long long seconds = 0;
    const char* text = std::getenv("ORVANTIS_TEST_CLOCK");
    struct timespec now { };
    if (text && *text && parseMoment(text, seconds) && realClock(CLOCK_REALTIME, &now) == 0)
        wanted = (seconds - (long long)now.tv_sec) * 1000000000LL - now.tv_nsec;
    offsetNs.compare_exchange_strong(known, wanted, std::memory_order_acq_rel);
    return offsetNs.load(std::memory_order_acquire);
}

bool isWallClock(clockid_t id)
{
    return id == CLOCK_REALTIME || id == CLOCK_REALTIME_COARSE || id == CLOCK_TAI;
}

void shift(struct timespec* when, long long ns)
{
    long long total = (long long)when->tv_nsec + ns % 1000000000LL;
    long long sec = (long long)when->tv_sec + ns / 1000000000LL + total / 1000000000LL;
    total %= 1000000000LL;
    if (total < 0) {
        total += 1000000000LL;
        --sec;
    }
    when->tv_sec = time_t(sec);
    when->tv_nsec = long(total);
}

__attribute__((constructor)) void lookUpLibcClock()
{
    libcClock.store(reinterpret_cast<ClockGetTime>(dlsym(RTLD_NEXT, "clock_gettime")), std::memory_order_release);
    (void)offset();
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) int clock_gettime(clockid_t id, struct timespec* when) noexcept
{
    const int result = realClock(id, when);
    if (result == 0 && isWallClock(id))
        shift(when, offset());
    return result;
}

__attribute__((visibility("default"))) int gettimeofday(struct timeval* tv, void* /*zone*/) noexcept
{
    struct timespec now { };
    if (clock_gettime(CLOCK_REALTIME, &now) != 0)
        return -1;
    tv->tv_sec = now.tv_sec;
    tv->tv_usec = suseconds_t(now.tv_nsec / 1000);
    return 0;
}

__attribute__((visibility("default"))) time_t time(time_t* out) noexcept
{
    struct timespec now { };
    if (clock_gettime(CLOCK_REALTIME, &now) != 0)
        return time_t(-1);
    if (out)
        *out = now.tv_sec;
    return now.tv_sec;
}

__attribute__((visibility("default"))) int timespec_get(struct timespec* when, int base) noexcept
{
    if (base != TIME_UTC || clock_gettime(CLOCK_REALTIME, when) != 0)
        return 0;
    return base;
}

} // extern "C"
