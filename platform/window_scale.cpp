#include "platform/window_scale.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace pc {

namespace {

const int BASE_W = 640, BASE_H = 480;
const int FACTOR_MAX = 16;
// A whole multiple is used when it is at least this share of the fitting size.
const double WHOLE_SHARE = 0.95;

// The largest 4:3 size within `area`, a multiple of 4 x 3: none (0 x 0)
// when not even 4 x 3 fits.
Size four_by_three(Size area) {
    int w = std::max(0, std::min(area.w, area.h * 4 / 3));
    w -= w % 4;
    return Size{w, w * 3 / 4};
}

int whole_factor_within(Size area) {
    return std::max(0, std::min(area.w / BASE_W, area.h / BASE_H));
}

}  // namespace

Size start_window_size(const ScaleSetting& setting, Size usable, bool& reduced) {
    int fits = whole_factor_within(usable);
    int k = setting.factor > 0 ? std::min(setting.factor, fits) : fits;
    reduced = setting.factor > 0 && setting.factor > fits;
    if (k >= 1) return Size{BASE_W * k, BASE_H * k};
    return four_by_three(usable);
}

Rect picture_rect(const ScaleSetting& setting, Size window) {
    Size fit = four_by_three(window);
    int k = whole_factor_within(fit);
    if (setting.factor > 0) k = std::min(k, setting.factor);
    Size p = fit;
    if (k >= 1 && (setting.factor > 0 || BASE_W * k >= WHOLE_SHARE * fit.w)) p = Size{BASE_W * k, BASE_H * k};
    return Rect{(window.w - p.w) / 2, (window.h - p.h) / 2, p.w, p.h};
}

// Output pixel i samples the source blown up by the whole factor k at
// position u = (i + 1/2) N / m - 1/2 (N = k n), mixing the two neighbours.
AxisMap sharp_axis(int source, int output) {
    AxisMap map;
    if (source <= 0 || output <= 0) return map;
    const long long n = source, m = output;
    const long long k = std::max(1LL, (m + n - 1) / n), big = n * k;
    map.from.resize(output);
    map.weight.resize(output);
    for (long long i = 0; i < m; ++i) {
        long long twice = (2 * i + 1) * big - m;        // 2 m u
        long long at = 0, weight = 0;
        if (twice > 0) {
            at = twice / (2 * m);
            weight = ((twice % (2 * m)) * 256 + m) / (2 * m);
        }
        if (at >= big - 1) {
            at = big - 1;
            weight = 0;
        }
        long long a = at / k, b = (at + 1) / k;
        if (a == b || weight == 0) {
            weight = 0;
        } else if (weight >= 256) {
            a = b;
            weight = 0;
        }
        map.from[i] = static_cast<int>(a);
        map.weight[i] = static_cast<uint8_t>(weight);
    }
    return map;
}

void AxisMap::outputs_of(int a, int b, int& first, int& last) const {
    const int n = static_cast<int>(from.size());
    // from[i] (+1 when mixed) never decreases along the axis.
    int lo = 0, hi = n;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (from[mid] + (weight[mid] ? 1 : 0) >= a) hi = mid;
        else lo = mid + 1;
    }
    first = lo;
    lo = first, hi = n;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (from[mid] > b) hi = mid;
        else lo = mid + 1;
    }
    last = lo;
}

}  // namespace pc
