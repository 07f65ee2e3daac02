// SPDX-License-Identifier: GPL-3.0-or-later
// Times the deal of one board per size, as a median over many deals, with the mean number of
// attempts that the parity test needed.
#include "core/deal.h"
#include "tests/support/recording_view.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char* argv[])
{
    const int deals = argc > 1 ? std::atoi(argv[1]) : 2000;
    std::printf("%-7s %8s %14s %14s\n", "size", "deals", "median us", "mean attempts");
    for (int size = 3; size <= 10; ++size) {
        RecordingView view;
        Game g{view};
        g.NumCols = std::int16_t(size);
        g.NumRows = std::int16_t(size);
        std::vector<double> micros;
        micros.reserve(std::size_t(deals));
        for (int deal = 0; deal < deals; ++deal) {
            const auto start = std::chrono::steady_clock::now();
            NewBoard(g);
            const auto stop = std::chrono::steady_clock::now();
            micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
        }
        std::nth_element(micros.begin(), micros.begin() + deals / 2, micros.end());
        std::printf("%2dx%-4d %8d %14.2f %14.3f\n", size, size, deals, micros[std::size_t(deals / 2)],
            double(view.WorkingNoticeShows) / deals);
    }
}
