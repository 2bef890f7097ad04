// Curves that reshape an action's progress. Each takes 0 to 0 and 1 to 1.
#pragma once

#include <functional>

namespace zuvo {

using Ease = std::function<double(double progress)>;

namespace ease {

double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double backIn(double t);
double backOut(double t);
double backInOut(double t);
double bounceIn(double t);
double bounceOut(double t);
double bounceInOut(double t);
double exponentialIn(double t);
double exponentialOut(double t);
double exponentialInOut(double t);

Ease rateIn(double rate);
Ease rateOut(double rate);
Ease rateInOut(double rate);
Ease elasticIn(double period = 0.3);
Ease elasticOut(double period = 0.3);
Ease elasticInOut(double period = 0.3);

}  // namespace ease
}  // namespace zuvo
