#pragma once

namespace assets::sound {

// A state-variable filter (trapezoidal form), stable at any cutoff below half the sample rate,
// so its centre may glide sample by sample.
class BandFilter {
 public:
  struct Outputs {
    float low;
    float band;
    float high;
  };

  // `q` is the resonance: about 0.7 is flat, higher values ring around the centre.
  Outputs process(float input, double centreHz, double q);

 private:
  double lowState_ = 0;
  double bandState_ = 0;
};

}  // namespace assets::sound
