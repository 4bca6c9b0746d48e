#pragma once

namespace gridlash {

/// The layout of raw sound: signed 16-bit samples, with the channels interleaved.
struct PcmFormat {
    /// 1 or 2.
    int channels = 2;
    /// Samples a second in each channel.
    int rate = 44100;
};

}  // namespace gridlash
