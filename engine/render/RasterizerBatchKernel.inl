// The batched pixel path, written once over a vector type V (lanes V::N) and included once per
// instruction set. Every lane does the same IEEE operations in the same order whatever the
// width, so all widths draw the same image. No fused multiply-add: it would round differently.
// Expects V and the namespace-level helpers of RasterizerBatch.cpp in scope.

using F = V::F;
using I = V::I;
constexpr int N = V::N;

// Floor of a float; bounded first so huge values and NaN stay defined.
inline I FixedFloor(F f) {
    return V::floorInt(V::min(V::max(f, V::fset(-1.0e9f)), V::fset(1.0e9f)));
}

// Wrapped or clamped texel index; mode as BatchDraw::wrapU.
inline I Wrap(I i, int mode, int n) {
    if (mode == 0) return V::min32(V::max32(i, V::zero()), V::iset(n - 1));
    if (mode == 1) return V::and_(i, V::iset(n - 1));
    // i - n floor(i / n): |i| < 2^22, so the float quotient is off by at most one and the
    // product exact; one correction each way.
    const F fi = V::i2f(i), fn = V::fset(static_cast<float>(n));
    const I q = FixedFloor(V::mul(fi, V::fset(1.0f / static_cast<float>(n))));
    I r = V::sub32(i, V::trunc(V::mul(V::i2f(q), fn)));
    const I nv = V::iset(n);
    r = V::add32(r, V::and_(V::cmpgt32(V::zero(), r), nv));
    r = V::sub32(r, V::andnot(V::cmpgt32(nv, r), nv));
    return r;
}

inline F DepthMask(CompareFunction f, F d, F z) {
    switch (f) {
        case CompareFunction::Less: return V::cmplt(d, z);
        case CompareFunction::LessEqual: return V::cmple(d, z);
        case CompareFunction::Equal: return V::cmpeq(d, z);
        case CompareFunction::Greater: return V::cmplt(z, d);
        case CompareFunction::GreaterEqual: return V::cmple(z, d);
        case CompareFunction::NotEqual: return V::cmpneq(d, z);
        case CompareFunction::Never: return V::castf(V::zero());
        default: return V::castf(V::iset(-1));
    }
}

// (a * (256 - w) + b * w + 128) >> 8 on 16-bit lanes, as ((a << 8) + 128 + (b - a) w) >> 8:
// the sum stays below 2^16, so the wrapping 16-bit terms give it exactly, with one multiply.
// a8 is a << 8 | 128 (a byte unpack gives it for free).
inline I Lerp16Shifted(I a8, I a, I b, I w) {
    return V::srli16_8(V::add16(a8, V::mullo16(V::sub16(b, a), w)));
}
inline I Lerp16(I a, I b, I w) {
    const I a8 = V::add16(V::slli16_8(a), V::iset16(128));
    return Lerp16Shifted(a8, a, b, w);
}


// A triangle's shading, set up once: the colour of lanes at box-relative pixel centres.
template <bool Persp, int Tex, bool FastWrap, int Col>
struct Shader {
    // The alpha plane is never read: the pixels are stored opaque whatever it says.
    static constexpr int kUsed = Col == 2 ? 7 : Col == 3 ? 5 : 4;
    const BatchDraw& d;
    F pc[kUsed], px[kUsed], py[kUsed];
    F one, twf, thf;
    I twv, mu, mv, sizeMask, bias, oneI, opaque, factors;
    int twShift = 0;  // log2 of the width, for repeated powers of two (FastWrap only)

    Shader(const BatchDraw& draw, const BatchTri& t)
        : d(draw), one(V::fset(1.0f)), twf(V::fset(draw.twf)), thf(V::fset(draw.thf)),
          twv(V::iset(draw.tw)), mu(V::iset(draw.tw - 1)), mv(V::iset(draw.th - 1)),
          sizeMask(V::iset(draw.tw * draw.th - 1)),
          bias(V::iset(128)), oneI(V::iset(1)),
          opaque(V::iset(static_cast<int>(0xFF000000u))), factors(V::factors(draw.factor)) {
        if constexpr (FastWrap) twShift = __builtin_ctz(static_cast<unsigned>(draw.tw));
        for (int s = 0; s < kUsed; ++s) {
            pc[s] = V::fset(t.c[s]);
            px[s] = V::fset(t.ddx[s]);
            py[s] = V::fset(t.ddy[s]);
        }
    }

    // The row's share of every plane, ddy times the row.
    __attribute__((always_inline)) void RowTerms(F fy, F* yt) const {
        for (int s = 0; s < kUsed; ++s) yt[s] = V::mul(py[s], fy);
    }
    __attribute__((always_inline)) F Plane(int s, F fx, const F* yt) const {
        return V::add(V::add(pc[s], V::mul(px[s], fx)), yt[s]);
    }

    // What the colour of a group needs once its texel addresses are known. Flush fills a batch
    // of these before loading the first texel: the long chain to each address then overlaps
    // the loads and blends of the groups before it.
    struct Stage {
        // Texel offsets: rows y0 and y1 at column x0 (a) and x1 (b); point sampling uses a0.
        alignas(32) uint32_t a0[N], a1[N], b0[N], b1[N];
        I wu, wv;            // bilinear weights in the low byte of each lane
        I fLo, fHi;          // interpolated colour factors, as the texel halves lay out
        bool pairs = false;  // every right neighbour next in memory
    };

    // The first half of Colour: texel addresses and weights, and the colour factors.
    __attribute__((always_inline)) void Prepare(F fx, const F* yt, Stage& s) const {
        const F w = Persp ? V::div(one, Plane(1, fx, yt)) : one;
        if constexpr (Tex != 0) {
            const F uu = Persp ? V::mul(Plane(2, fx, yt), w) : Plane(2, fx, yt);
            const F vv = Persp ? V::mul(Plane(3, fx, yt), w) : Plane(3, fx, yt);
            if constexpr (Tex == 1) {
                const I ix = Wrap(V::srai32_8(FixedFloor(V::mul(uu, twf))), d.wrapU, d.tw);
                const I iy = Wrap(V::srai32_8(FixedFloor(V::mul(vv, thf))), d.wrapV, d.th);
                V::store(s.a0, V::add32(V::madd16(iy, twv), ix));
            } else {
                const I fu = V::sub32(FixedFloor(V::mul(uu, twf)), bias);
                const I fv = V::sub32(FixedFloor(V::mul(vv, thf)), bias);
                const I iu = V::srai32_8(fu), iv = V::srai32_8(fv);
                if constexpr (FastWrap) {
                    // Powers of two: the row below is one row on, wrapped at the texture's end,
                    // and the right neighbour is next in memory unless the column wraps.
                    const I x0 = V::and_(iu, mu);
                    const I r0 = V::sll32(V::and_(iv, mv), twShift);
                    const I r1 = V::and_(V::add32(r0, twv), sizeMask);
                    V::store(s.a0, V::add32(r0, x0));
                    V::store(s.a1, V::add32(r1, x0));
                    s.pairs = V::movemask(V::castf(V::cmpeq32(x0, mu))) == 0;
                    if (!s.pairs) {
                        const I x1 = V::and_(V::add32(iu, oneI), mu);
                        V::store(s.b0, V::add32(r0, x1));
                        V::store(s.b1, V::add32(r1, x1));
                    }
                } else {
                    const I x0 = Wrap(iu, d.wrapU, d.tw);
                    const I x1 = Wrap(V::add32(iu, oneI), d.wrapU, d.tw);
                    const I y0 = Wrap(iv, d.wrapV, d.th);
                    const I y1 = Wrap(V::add32(iv, oneI), d.wrapV, d.th);
                    const I r0 = V::madd16(y0, twv), r1 = V::madd16(y1, twv);
                    V::store(s.a0, V::add32(r0, x0));
                    V::store(s.a1, V::add32(r1, x0));
                    // Right neighbours next in memory (no wrap, no clamp in the group).
                    s.pairs =
                        V::movemask(V::castf(V::cmpeq32(x1, V::add32(x0, oneI)))) == (1 << N) - 1;
                    if (!s.pairs) {
                        V::store(s.b0, V::add32(r0, x1));
                        V::store(s.b1, V::add32(r1, x1));
                    }
                }
                s.wu = fu;
                s.wv = fv;
            }
        }
        if constexpr (Col >= 2) {
            // Colour times w times 256 (a power of two, so the order of the products is moot).
            const F scale = V::mul(w, V::fset(256.0f));
            const F top = V::fset(256.0f), bottom = V::fset(0.0f);
            auto fix = [&](int c) {
                const F ch = Persp ? V::mul(Plane(c, fx, yt), scale)
                                   : V::mul(Plane(c, fx, yt), V::fset(256.0f));
                return V::round(V::min(V::max(ch, bottom), top));
            };
            if constexpr (Tex == 0) {
                // White times f in 0..256 is (255 f + 128) >> 8, which is f - (f > 128): no
                // 16-bit products needed.
                const I half32 = V::iset(128);
                auto byte = [&](int c) {
                    const I f = fix(c);
                    return V::add32(f, V::cmpgt32(f, half32));
                };
                const I r = byte(4), g = Col == 3 ? r : byte(5), b = Col == 3 ? r : byte(6);
                s.fLo = V::or_(V::or_(r, V::slli32_8(g)), V::or_(V::slli32_16(b), opaque));
            } else {
                // Each 0..256: (r, g) and (b, 256) as 16-bit pairs, then pixel by pixel as the
                // texel halves lay them out.
                const I r = fix(4), g = Col == 3 ? r : fix(5), b = Col == 3 ? r : fix(6);
                const I rg = V::or_(r, V::slli32_16(g));
                const I ba = V::or_(b, V::iset(256 << 16));
                s.fLo = V::unpacklo32(rg, ba);
                s.fHi = V::unpackhi32(rg, ba);
            }
        }
    }

    // The second half: the texels, filtered and modulated, as opaque pixels.
    __attribute__((always_inline)) I Finish(const Stage& s) const {
        if constexpr (Tex == 0 && Col >= 2) return s.fLo;
        I lo = V::iset16(255), hi = V::iset16(255);
        if constexpr (Tex == 1) {
            const I texel = V::gather(d.tex, V::load(s.a0));
            lo = V::unpacklo8(texel, V::zero());
            hi = V::unpackhi8(texel, V::zero());
        } else if constexpr (Tex == 2) {
            I A, B, C, D;
            if (s.pairs) {
                V::gatherPairs(d.tex, s.a0, A, B);
                V::gatherPairs(d.tex, s.a1, C, D);
            } else {
                A = V::gather(d.tex, V::load(s.a0));
                B = V::gather(d.tex, V::load(s.b0));
                C = V::gather(d.tex, V::load(s.a1));
                D = V::gather(d.tex, V::load(s.b1));
            }
            I wuLo, wuHi, wvLo, wvHi;
            V::spreadLowBytes(s.wu, wuLo, wuHi);
            V::spreadLowBytes(s.wv, wvLo, wvHi);
            const I z8 = V::zero(), h8 = V::iset16(0x8080);  // every byte 128
            auto across = [&](I left, I right, I wLo, I wHi, I& rLo, I& rHi) {
                rLo = Lerp16Shifted(V::unpacklo8(h8, left), V::unpacklo8(left, z8),
                                    V::unpacklo8(right, z8), wLo);
                rHi = Lerp16Shifted(V::unpackhi8(h8, left), V::unpackhi8(left, z8),
                                    V::unpackhi8(right, z8), wHi);
            };
            I topLo, topHi, botLo, botHi;
            across(A, B, wuLo, wuHi, topLo, topHi);
            across(C, D, wuLo, wuHi, botLo, botHi);
            lo = Lerp16(topLo, botLo, wvLo);
            hi = Lerp16(topHi, botHi, wvHi);
        }
        const I half = V::iset16(128);
        if constexpr (Col == 1) {
            lo = V::srli16_8(V::add16(V::mullo16(lo, factors), half));
            hi = V::srli16_8(V::add16(V::mullo16(hi, factors), half));
        } else {
            lo = V::srli16_8(V::add16(V::mullo16(lo, s.fLo), half));
            hi = V::srli16_8(V::add16(V::mullo16(hi, s.fHi), half));
        }
        return V::or_(V::packus16(lo, hi), opaque);
    }

    // The opaque colour of lanes at columns fx of the row whose terms are yt (their depth is
    // Plane(0, fx, yt)).
    __attribute__((always_inline)) I Colour(F fx, const F* yt) const {
        Stage s;
        Prepare(fx, yt, s);
        return Finish(s);
    }
};

// Shades every listed pixel of the triangle and empties the list, a batch of groups at a time:
// first every group's depth and texel addresses, then the texels, the colour and the stores.
template <bool Persp, int Tex, bool FastWrap, int Col>
void Flush(BatchDraw& d, const BatchTri& t, const Shader<Persp, Tex, FastWrap, Col>& shader) {
    using Sh = Shader<Persp, Tex, FastWrap, Col>;
    const Sh* shp = &shader;
    const int n = d.count;
    d.count = 0;
    if (n == 0) return;
    PixelWord* const color = d.color;
    float* const depth = d.depth;
    const bool zWrite = d.zWrite;
    const I base = V::iset(t.by0 * d.width + t.bx0);
    const I rowMul = V::iset((d.width << 16) | 1);  // (row, column) -> row * width + column
    const I low16 = V::iset(0xFFFF);
    const I ramp = V::ramp();
    constexpr int kBatch = 8;  // groups
    struct Staged {
        typename Sh::Stage st;
        alignas(32) uint32_t idx[N];
        alignas(32) float z[N];
    };
    Staged staged[kBatch];
    for (int start = 0; start < n; start += kBatch * N) {
        const int end = std::min(n, start + kBatch * N);
        Staged* s = staged;
        for (int i = start; i < end; i += N, ++s) {
            // The empty asm hides which shader this is, so its planes are read where they lie:
            // hoisted out of the loop, they were copied to the stack anew for every batch.
            asm("" : "+r"(shp));
            const Sh& sh = *shp;
            I p = V::load(d.queue + i);
            if (i + N > n) {
                // Dead lanes repeat the last live one: they store its values at its place, so
                // the group needs no stores of its own.
                const I live = V::cmpgt32(V::iset(n - i), ramp);
                const I last = V::iset(static_cast<int>(d.queue[n - 1]));
                p = V::or_(V::and_(live, p), V::andnot(live, last));
            }
            V::store(s->idx, V::add32(base, V::madd16(p, rowMul)));
            const F fx = V::i2f(V::and_(p, low16)), fy = V::i2f(V::srli32_16(p));
            F yt[Sh::kUsed];
            sh.RowTerms(fy, yt);
            V::storef(s->z, sh.Plane(0, fx, yt));
            sh.Prepare(fx, yt, s->st);
        }
        s = staged;
        for (int i = start; i < end; i += N, ++s) {
            asm("" : "+r"(shp));
            const I src = shp->Finish(s->st);
            const uint32_t* const si = s->idx;
            // Listed pixels have passed the depth test already.
            if (i + N <= n && si[N - 1] - si[0] == static_cast<uint32_t>(N - 1)) {
                V::store(color + si[0], src);
                if (zWrite) V::storef(depth + si[0], V::loadf(s->z));
                continue;
            }
            alignas(32) uint32_t sc[N];
            V::store(sc, src);
            for (int k = 0; k < N; ++k) color[si[k]] = sc[k];
            if (zWrite)
                for (int k = 0; k < N; ++k) depth[si[k]] = s->z[k];
        }
    }
    d.written += static_cast<size_t>(n);
}

// The depth test at listing time, N lanes of one row at once: contiguous loads instead of a
// gather per shaded group, and pixels that fail are never shaded. The depth is computed exactly
// as the shading computes the value it writes.
struct DepthLister {
    const BatchDraw& d;
    const BatchTri& t;
    F zc, zdx, zdy, rampF;
    bool zle;

    DepthLister(const BatchDraw& draw, const BatchTri& tri)
        : d(draw), t(tri), zc(V::fset(tri.c[0])), zdx(V::fset(tri.ddx[0])),
          zdy(V::fset(tri.ddy[0])), rampF(V::i2f(V::ramp())),
          zle(draw.zFunc == CompareFunction::LessEqual) {}

    // The depth at columns k.. as the shading computes it: Columns(k) + RowShare(j), so a row's
    // groups can share their parts.
    __attribute__((always_inline)) F Columns(int k) const {
        return V::add(zc, V::mul(zdx, V::add(rampF, V::fset(static_cast<float>(k)))));
    }
    __attribute__((always_inline)) F RowShare(int j) const {
        return V::mul(zdy, V::fset(static_cast<float>(j)));
    }
    // Lane bits of columns k.. of row j (box-relative) that pass.
    __attribute__((always_inline)) unsigned Pass(int j, int k) const {
        return PassAt(j, k, V::add(Columns(k), RowShare(j)));
    }
    // The same given the lanes' depth z.
    __attribute__((always_inline)) unsigned PassAt(int j, int k, F z) const {
        const int x = t.bx0 + k;
        return PassIn(d.depth + static_cast<size_t>(t.by0 + j) * d.width + x, d.width - x, z);
    }
    // The same at the depth of the group's first pixel, room pixels from its row's end.
    __attribute__((always_inline)) unsigned PassIn(const float* row, int room, F z) const {
        F zOld;
        if (room >= N) {
            zOld = V::loadf(row);
        } else {  // the row's end: no reading past the buffer
            alignas(32) float tmp[N];
            for (int l = 0; l < N; ++l) tmp[l] = l < room ? row[l] : 0.0f;
            zOld = V::loadf(tmp);
        }
        return static_cast<unsigned>(V::movemask(zle ? V::cmple(z, zOld) : DepthMask(d.zFunc, z, zOld)));
    }
};

// Small triangles: the three edge functions evaluated lanes at a time over rows j0..j1 of the
// box; the covered lanes are appended to the list.
template <bool Persp, int Tex, bool FastWrap, int Col>
void ListSmall(BatchDraw& d, const BatchTri& t, int j0, int j1,
               const Shader<Persp, Tex, FastWrap, Col>& sh) {
    const int width = t.bx1 - t.bx0 + 1;
    const int groups = (width + N - 1) / N;
    const unsigned lastMask = (1u << (width - (groups - 1) * N)) - 1;
    I row[3], stepX[3], nextRow[3], stepY0[3];
    for (int e = 0; e < 3; ++e) {
        // Every partial sum is an edge value at a visited centre, so 32 bits hold it.
        const int32_t a = static_cast<int32_t>(t.A[e]);
        // The value at the first row's first centre: inside the box, so 32 bits hold it.
        row[e] = V::add32(V::iset(static_cast<int32_t>(t.E[e] + t.B[e] * j0)), V::rampTimes(a));
        stepX[e] = V::iset(a * N);
        // From past a row's last group to the next row's first. Lane sums wrap like this
        // cast, so the values at visited centres come out exact.
        nextRow[e] = V::iset(static_cast<int32_t>(t.B[e] - t.A[e] * N * groups));
        stepY0[e] = V::iset(static_cast<int32_t>(t.B[e]));
    }
    const I ramp = V::ramp();
    I e0 = row[0], e1 = row[1], e2 = row[2];
    int count = d.count;
    uint32_t* const queue = d.queue;
    const DepthLister depth(d, t);
    const bool zTest = d.zTest;
    // Any = true: no branch on the coverage, so an empty group appends nothing at the cost of
    // its depth test. That pays where groups are seldom empty and their emptiness is hard to
    // foresee (one-group boxes, empty only at their tips).
    // zCol, zRow: the depth's parts at the group (DepthLister::Columns, RowShare); line: the
    // target offset of the row's first box pixel.
    const int room = d.width - t.bx0;
    auto append = [&](unsigned cov, int j, int g, F zCol, F zRow, size_t line, auto anyTag) {
        const size_t at = line + static_cast<size_t>(g * N);
        if constexpr (decltype(anyTag)::value) {
            if (zTest) cov &= depth.PassIn(d.depth + at, room - g * N, V::add(zCol, zRow));
        } else if (zTest &&
                   !(cov &= depth.PassIn(d.depth + at, room - g * N, V::add(zCol, zRow)))) {
            return;
        }
        // The colour line is written only after the list is shaded: fetch it meanwhile.
        __builtin_prefetch(d.color + at, 1, 3);
        if (count > kQueueCap - N) {
            d.count = count;
            Flush(d, t, sh);
            count = 0;
        }
        count += V::Append(queue + count, cov, V::add32(V::iset((j << 16) + g * N), ramp));
    };
    auto outside = [](I a, I b, I c) {
        return static_cast<unsigned>(V::movemask(V::castf(V::or_(V::or_(a, b), c))));
    };
    // Boxes up to four groups wide (most small triangles): the group loop unrolled.
    auto fixed = [&](auto groupsTag) {
        constexpr int G = decltype(groupsTag)::value;
        F zCol[G];
        for (int g = 0; g < G; ++g) zCol[g] = depth.Columns(g * N);
        size_t line = static_cast<size_t>(t.by0 + j0) * d.width + t.bx0;
        for (int j = j0; j <= j1; ++j, line += d.width) {
            unsigned cov[G];
            I a0 = e0, a1 = e1, a2 = e2;
            for (int g = 0; g < G; ++g) {
                cov[g] = ~outside(a0, a1, a2) & (g == G - 1 ? lastMask : (1u << N) - 1);
                if (g + 1 < G) {
                    a0 = V::add32(a0, stepX[0]);
                    a1 = V::add32(a1, stepX[1]);
                    a2 = V::add32(a2, stepX[2]);
                }
            }
            const F zRow = depth.RowShare(j);
            if constexpr (G == 1) {
                append(cov[0], j, 0, zCol[0], zRow, line, std::true_type{});
            } else {
                for (int g = 0; g < G; ++g)
                    if (cov[g]) append(cov[g], j, g, zCol[g], zRow, line, std::false_type{});
            }
            e0 = V::add32(e0, stepY0[0]);
            e1 = V::add32(e1, stepY0[1]);
            e2 = V::add32(e2, stepY0[2]);
        }
        d.count = count;
    };
    switch (groups) {
        case 1: return fixed(std::integral_constant<int, 1>{});
        case 2: return fixed(std::integral_constant<int, 2>{});
        case 3: return fixed(std::integral_constant<int, 3>{});
        case 4: return fixed(std::integral_constant<int, 4>{});
        default: break;
    }
    size_t line = static_cast<size_t>(t.by0 + j0) * d.width + t.bx0;
    for (int j = j0; j <= j1; ++j, line += d.width) {
        for (int g = 0; g < groups; ++g) {
            const unsigned cov = ~outside(e0, e1, e2) & (g == groups - 1 ? lastMask : (1u << N) - 1);
            if (cov)
                append(cov, j, g, depth.Columns(g * N), depth.RowShare(j), line,
                       std::false_type{});
            e0 = V::add32(e0, stepX[0]);
            e1 = V::add32(e1, stepX[1]);
            e2 = V::add32(e2, stepX[2]);
        }
        e0 = V::add32(e0, nextRow[0]);
        e1 = V::add32(e1, nextRow[1]);
        e2 = V::add32(e2, nextRow[2]);
    }
    d.count = count;
}

inline void FloorDivide(int64_t n, int64_t d, int64_t& q, int64_t& r) {
    q = n / d;
    r = n - q * d;
    if (r < 0) r += d, --q;
}

// Columns [k0, k1) of box row j, a whole number of groups, all inside the triangle: each group
// is depth-tested and, when every lane passes, shaded and stored at once; groups that pass in
// part join the list. The depth the test computes is the one stored, as the list would store it.
template <bool Persp, int Tex, bool FastWrap, int Col>
__attribute__((noinline)) void ShadeSpan(BatchDraw& d, const BatchTri& t, int j, int k0, int k1,
                                         const Shader<Persp, Tex, FastWrap, Col>& sh) {
    F yt[Shader<Persp, Tex, FastWrap, Col>::kUsed];
    sh.RowTerms(V::fset(static_cast<float>(j)), yt);
    const size_t row = static_cast<size_t>(t.by0 + j) * static_cast<size_t>(d.width) +
                       static_cast<size_t>(t.bx0);
    PixelWord* const color = d.color + row;
    float* const depth = d.depth + row;
    const bool zTest = d.zTest, zWrite = d.zWrite, zle = d.zFunc == CompareFunction::LessEqual;
    const CompareFunction zFunc = d.zFunc;
    const I ramp = V::ramp();
    constexpr unsigned kAll = (1u << N) - 1;
    const F step = V::fset(static_cast<float>(N));
    F fx = V::i2f(V::add32(V::iset(k0), ramp));  // whole numbers: stepping them is exact
    size_t written = 0;
    for (int k = k0; k < k1; k += N, fx = V::add(fx, step)) {
        const F z = sh.Plane(0, fx, yt);
        unsigned pass = kAll;
        if (zTest) {
            const F zOld = V::loadf(depth + k);
            pass = static_cast<unsigned>(
                V::movemask(zle ? V::cmple(z, zOld) : DepthMask(zFunc, z, zOld)));
            if (pass != kAll) {
                if (pass == 0) continue;
                if (d.count > kQueueCap - N) Flush(d, t, sh);
                d.count += V::Append(d.queue + d.count, pass,
                                     V::add32(V::iset((j << 16) + k), ramp));
                continue;
            }
        }
        const I src = sh.Colour(fx, yt);
        V::store(color + k, src);
        if (zWrite) V::storef(depth + k, z);
        written += N;
    }
    d.written += written;
}

// Any triangle: each row's span from the exact stepped quotients, appended lanes at a time,
// over rows j0..j1 of the box. The quotients of row j0 are taken directly: the stepping keeps
// them exact, so both give the same values.
template <bool Persp, int Tex, bool FastWrap, int Col>
void ListLarge(BatchDraw& d, const BatchTri& t, int j0, int j1,
               const Shader<Persp, Tex, FastWrap, Col>& sh) {
    const DepthLister depth(d, t);
    const bool zTest = d.zTest;
    const int64_t bw = t.bx1 - t.bx0;
    const I ramp = V::ramp();
    int64_t Q[3], R[3], E[3];
    for (int e = 0; e < 3; ++e) {
        E[e] = t.E[e] + t.B[e] * j0;
        Q[e] = t.Q[e], R[e] = t.R[e];
        if (j0 == 0) continue;
        if (t.kind[e] == 1) FloorDivide(-E[e], t.D[e], Q[e], R[e]);
        if (t.kind[e] == 2) FloorDivide(E[e], t.D[e], Q[e], R[e]);
    }
    for (int j = j0; j <= j1; ++j) {
        int64_t k0 = 0, k1 = bw;
        for (int e = 0; e < 3; ++e) {
            switch (t.kind[e]) {
                case 1:
                    k0 = std::max(k0, Q[e] + (R[e] > 0));
                    R[e] -= t.Br[e];
                    Q[e] -= t.Bq[e];
                    if (R[e] < 0) R[e] += t.D[e], --Q[e];
                    break;
                case 2:
                    k1 = std::min(k1, Q[e]);
                    R[e] += t.Br[e];
                    Q[e] += t.Bq[e];
                    if (R[e] >= t.D[e]) R[e] -= t.D[e], ++Q[e];
                    break;
                default:
                    if (E[e] < 0) k1 = -1;
                    E[e] += t.B[e];
            }
        }
        if (k0 > k1) continue;
        // Whole groups at once; the rest of the row (fewer than N) goes on the list.
        const int whole = d.wholeGroups ? static_cast<int>(k1 - k0 + 1) / N * N : 0;
        if (whole > 0)
            ShadeSpan(d, t, j, static_cast<int>(k0), static_cast<int>(k0) + whole, sh);
        for (int k = static_cast<int>(k0) + whole; k <= k1; k += N) {
            if (d.count > kQueueCap - N) Flush(d, t, sh);
            const I packed = V::add32(V::iset((j << 16) + k), ramp);
            const int m = std::min<int>(N, static_cast<int>(k1) - k + 1);
            if (zTest) {
                const unsigned pass = depth.Pass(j, k) & ((1u << m) - 1);
                if (pass) d.count += V::Append(d.queue + d.count, pass, packed);
            } else {
                V::store(d.queue + d.count, packed);
                d.count += m;
            }
        }
    }
}

// Whether the red, green and blue planes are one: grey vertex colours (white light on a white
// material) give the same bits, so one plane yields all three.
inline bool GreyPlanes(const BatchTri& t) {
    uint32_t b[9];
    std::memcpy(b, t.c + 4, 12);
    std::memcpy(b + 3, t.ddx + 4, 12);
    std::memcpy(b + 6, t.ddy + 4, 12);
    return b[0] == b[1] && b[0] == b[2] && b[3] == b[4] && b[3] == b[5] && b[6] == b[7] &&
           b[6] == b[8];
}

// Col: 1 constant colour, 2 interpolated, 3 interpolated grey (one plane for red, green, blue).
template <bool Persp, int Tex, bool FastWrap, int Col>
void DrawTri(BatchDraw& d, const BatchTri& t) {
    if constexpr (Col == 2) {
        if (GreyPlanes(t)) return DrawTri<Persp, Tex, FastWrap, 3>(d, t);
    }
    const int j0 = std::max(0, d.rowFirst - t.by0);
    const int j1 = std::min(t.by1, d.rowLast) - t.by0;
    if (j0 > j1) return;
    const Shader<Persp, Tex, FastWrap, Col> sh(d, t);
    if (t.small) {
        ListSmall(d, t, j0, j1, sh);
    } else {
        ListLarge(d, t, j0, j1, sh);
    }
    Flush(d, t, sh);
}

template <bool Persp>
BatchFn PickFor(int tex, bool fastWrap, int col) {
    auto byCol = [col](auto two, auto one) -> BatchFn { return col == 2 ? two : one; };
    switch (tex) {
        case 0: return byCol(&DrawTri<Persp, 0, false, 2>, &DrawTri<Persp, 0, false, 1>);
        case 1: return byCol(&DrawTri<Persp, 1, false, 2>, &DrawTri<Persp, 1, false, 1>);
        default:
            return fastWrap ? byCol(&DrawTri<Persp, 2, true, 2>, &DrawTri<Persp, 2, true, 1>)
                            : byCol(&DrawTri<Persp, 2, false, 2>, &DrawTri<Persp, 2, false, 1>);
    }
}

inline BatchFn Pick(bool persp, int tex, bool fastWrap, int col) {
    return persp ? PickFor<true>(tex, fastWrap, col) : PickFor<false>(tex, fastWrap, col);
}
