// The sphere stamp's row kernel, included once per lane width with `V` naming its lane
// operations (ScalarOps, Sse2Ops, Avx2Ops in PaintStamp.cpp). Every lane does the arithmetic of
// Blend in the same order, so all widths write the same bytes.

// The stamp over one tile row, V::N texels at a time: texels outside the ball, uncovered, masked
// out or without strength keep their word. The texels of a row are side by side in the layer;
// a row reaching past the layer's right edge is worked on a copy.
template <bool kOver, bool kMasked, bool kSimilar>
void StampRow(SphereRun& run, const SurfaceMap::Row& row) {
    using F = typename V::F;
    using I = typename V::I;
    using M = typename V::M;
    constexpr int kTile = SurfaceMap::kTile;
    constexpr int N = V::N;
    static_assert(kTile % N == 0);
    uint8_t* const dst = run.px + size_t(row.index) * 4;
    const int valid = std::min(kTile, run.width - row.x0);
    uint32_t copy[kTile] = {};
    uint8_t* const work = valid < kTile ? reinterpret_cast<uint8_t*>(copy) : dst;
    if (valid < kTile) std::memcpy(copy, dst, size_t(valid) * 4);
    int maskStride = 0;
    const uint8_t* const maskRow = kMasked ? run.mask->Row(row.y, maskStride) : nullptr;

    const F cx = V::fset(run.centre.x), cy = V::fset(run.centre.y), cz = V::fset(run.centre.z);
    const F r2 = V::fset(run.r2), invR2 = V::fset(run.invR2);
    const F bins = V::fset(float(kBins)), lastBin = V::fset(float(kBins - 1));
    const F c0 = V::fset(run.c[0]), c1 = V::fset(run.c[1]), c2 = V::fset(run.c[2]);
    const F opacity = V::fset(run.opacity), zero = V::fset(0.0f), one = V::fset(1.0f);
    const F inv255 = V::fset(1.0f / 255.0f);
    uint32_t rowChanged = 0;
    for (int o = 0; o < kTile; o += N) {
        const int covered = int(row.covered >> o) & ((1 << N) - 1);
        if (!covered) continue;
        F x = V::loadf(row.xs + o), y = V::loadf(row.ys + o), z = V::loadf(row.zs + o);
        if constexpr (!kSimilar) {
            const float* e = run.m->m;
            const F wx = V::add(V::add(V::add(V::mul(V::fset(e[0]), x), V::mul(V::fset(e[4]), y)),
                                       V::mul(V::fset(e[8]), z)),
                                V::fset(e[12]));
            const F wy = V::add(V::add(V::add(V::mul(V::fset(e[1]), x), V::mul(V::fset(e[5]), y)),
                                       V::mul(V::fset(e[9]), z)),
                                V::fset(e[13]));
            const F wz = V::add(V::add(V::add(V::mul(V::fset(e[2]), x), V::mul(V::fset(e[6]), y)),
                                       V::mul(V::fset(e[10]), z)),
                                V::fset(e[14]));
            x = wx, y = wy, z = wz;
        }
        const F dx = V::sub(x, cx), dy = V::sub(y, cy), dz = V::sub(z, cz);
        const F d2 = V::add(V::add(V::mul(dx, dx), V::mul(dy, dy)), V::mul(dz, dz));
        M on = V::band(V::lt(d2, r2), V::lanes(covered));
        if (!V::bits(on)) continue;
        // Lanes outside (even NaN or infinite ones) land on the last bin: never out of the table.
        const I bin = V::trunc(V::min(V::mul(V::mul(d2, invR2), bins), lastBin));
        F k = V::mul(V::gather(run.falloff, bin), opacity);
        if constexpr (kMasked) {
            alignas(32) int32_t mv[N];
            for (int i = 0; i < N; ++i) {
                // Lanes past the layer's edge are uncovered: their mask is not read.
                const int mx = row.x0 + o + i;
                mv[i] = mx >= run.width ? 0
                        : maskRow       ? maskRow[size_t(mx) * size_t(maskStride)]
                                        : run.mask->At(mx, row.y);
            }
            const I m = V::load(mv);
            on = V::band(on, V::nonzero(m));
            k = V::mul(k, V::mul(V::i2f(m), inv255));
        }
        on = V::band(on, V::gt(k, zero));
        const I w = V::load(work + o * 4);
        F d0, d1, d2c, d3;
        V::unpack(w, d0, d1, d2c, d3);
        I packed;
        if constexpr (kOver) {
            const F a = V::mul(k, V::fset(run.c[3] * (1.0f / 255.0f)));
            const F da = V::mul(d3, inv255);
            const F keep = V::mul(da, V::sub(one, a));
            const F outA = V::add(a, keep);
            on = V::band(on, V::band(V::gt(a, zero), V::gt(outA, zero)));
            const F inv = V::div(one, V::sel(on, outA, one));
            packed = V::pack(V::toByte(V::mul(V::add(V::mul(c0, a), V::mul(d0, keep)), inv)),
                             V::toByte(V::mul(V::add(V::mul(c1, a), V::mul(d1, keep)), inv)),
                             V::toByte(V::mul(V::add(V::mul(c2, a), V::mul(d2c, keep)), inv)),
                             V::toByte(V::mul(outA, V::fset(255.0f))));
        } else {
            const F c3 = V::fset(run.c[3]);
            packed = V::pack(V::toByte(V::add(d0, V::mul(V::sub(c0, d0), k))),
                             V::toByte(V::add(d1, V::mul(V::sub(c1, d1), k))),
                             V::toByte(V::add(d2c, V::mul(V::sub(c2, d2c), k))),
                             V::toByte(V::add(d3, V::mul(V::sub(c3, d3), k))));
        }
        const I after = V::seli(on, packed, w);
        V::store(work + o * 4, after);
        rowChanged |= uint32_t(V::differ(after, w)) << o;
    }
    if (!rowChanged) return;
    if (valid < kTile) std::memcpy(dst, copy, size_t(valid) * 4);
    run.changed.Add(row.x0 + __builtin_ctz(rowChanged), row.y);
    run.changed.Add(row.x0 + 31 - __builtin_clz(rowChanged), row.y);
}

// [over][masked][similar]
inline RowFn Pick(bool over, bool masked, bool similar) {
    static constexpr RowFn kFns[2][2][2] = {
        {{StampRow<false, false, false>, StampRow<false, false, true>},
         {StampRow<false, true, false>, StampRow<false, true, true>}},
        {{StampRow<true, false, false>, StampRow<true, false, true>},
         {StampRow<true, true, false>, StampRow<true, true, true>}}};
    return kFns[over][masked][similar];
}
