/*
 * Lays the solved elements out as one array per quantity and sums their stresses at a point, four
 * elements at a time. Assign fills the arrays from a solution; SumElementBlocks then makes three
 * passes over them: geometry with ratios and tangents, library logarithms and arctangents, and
 * finally the stresses weighted by the loads. Values between passes live in a buffer of the
 * calling thread, so several threads may sample the same blocks while none assigns them. Without
 * the AVX2 path the sum is not available and the function only returns false.
 */
#include "stress/bem/element_blocks.h"

#include "stress/bem/vector_math_avx2.h"

#include <cstddef>
#include <numbers>
#include <vector>

void CElementBlocks::Assign(const std::vector<CBoundaryElement>& elements, const std::vector<float>& inPlane,
                            const std::vector<float>& outOfPlane)
{
    count = static_cast<int>(elements.size());
    // Rounded up to whole blocks of four: 5 elements give 8 places, 4 give 4 and none gives 0.
    const std::size_t padded = (elements.size() + 3) / 4 * 4;
    for (std::vector<double>* v :
         {&midX, &midY, &halfLength, &cosb, &sinb, &shearLoad, &normalLoad, &outOfPlaneLoad})
        v->assign(padded, 0.0);
    for (std::size_t k = 0; k < padded && !elements.empty(); ++k)
    {
        // Spare places repeat the last element instead of staying zero, because an all-zero
        // element would divide 0 by 0 in the distance ratio.
        const std::size_t e = k < elements.size() ? k : elements.size() - 1;
        midX[k] = elements[e].mid.x;
        midY[k] = elements[e].mid.y;
        halfLength[k] = elements[e].HalfLength();
        cosb[k] = elements[e].cosb;
        sinb[k] = elements[e].sinb;
        // The in-plane solution must hold two values per element, shear before normal, and the
        // out-of-plane solution one.
        shearLoad[k] = inPlane[2 * e];
        normalLoad[k] = inPlane[2 * e + 1];
        outOfPlaneLoad[k] = outOfPlane[e];
    }
}

#ifdef TESKRA_HAS_AVX2_PATH

namespace
{
// Each operation as CInfluencePoint, CStressKernel::Terms and
// CStressKernel::Stresses write it, in their order, with no fused
// multiply-add, so that every lane rounds as the scalar code does.
__attribute__((target("avx2"))) inline __m256d Add(__m256d a, __m256d b) { return _mm256_add_pd(a, b); }
__attribute__((target("avx2"))) inline __m256d Sub(__m256d a, __m256d b) { return _mm256_sub_pd(a, b); }
__attribute__((target("avx2"))) inline __m256d Mul(__m256d a, __m256d b) { return _mm256_mul_pd(a, b); }
__attribute__((target("avx2"))) inline __m256d Div(__m256d a, __m256d b) { return _mm256_div_pd(a, b); }
__attribute__((target("avx2"))) inline __m256d All(double value) { return _mm256_set1_pd(value); }
// Takes `yes` in the lanes where the mask is set. Both candidates are computed for all lanes
// beforehand, so this replaces a branch per element.
__attribute__((target("avx2"))) inline __m256d Pick(__m256d no, __m256d yes, __m256d mask)
{
    return _mm256_blendv_pd(no, yes, mask);
}
// The predicate is a template argument because the intrinsic needs it as a compile-time constant.
template <int Predicate>
__attribute__((target("avx2"))) inline __m256d Compare(__m256d a, __m256d b)
{
    return _mm256_cmp_pd(a, b, Predicate);
}

// b >= 0 ? a : -a, lane by lane (a zero b counts as positive).
__attribute__((target("avx2"))) inline __m256d TransferSign(__m256d a, __m256d b)
{
    return Pick(Sub(All(0.0), a), a, Compare<_CMP_GE_OQ>(b, All(0.0)));
}
}

namespace
{
// What the first pass leaves per element for the third: the offsets and
// distances, then the logarithms and arctangents that the second pass takes
// of the ratios and tangents, all blocks at once, so that no block's
// divisions hold up the library calls of the next.
struct CPairTerms
{
    std::vector<double> x1, x2, ybar, r1sq, r2sq, logs, atans;

    void Resize(std::size_t n)
    {
        for (std::vector<double>* v : {&x1, &x2, &ybar, &r1sq, &r2sq, &logs, &atans})
            v->resize(n);
    }
};

// Kept from call to call, so a thread allocates again only when a boundary needs more room than
// before. Old values do no harm, since the first pass rewrites each block before the later passes
// read it.
thread_local CPairTerms t_terms;
}

// Adds to `tension`, so the caller must set its starting value. Returns false when the point lies
// at an element end, which is found in the first pass, before anything has been added. The
// processor must have AVX2; nothing in here tests for it.
__attribute__((target("avx2"))) bool SumElementBlocks(const CElementBlocks& blocks, double poissonRatio,
                                                      double stressFactor, double x, double y,
                                                      CStressTensor& tension)
{
    constexpr double kPi = std::numbers::pi;
    constexpr double kOneOverTwoPi = 0.15915494309189535;
    const __m256d zero = All(0.0), two = All(2.0), cs = All(stressFactor);
    const std::size_t padded = blocks.midX.size();
    CPairTerms& terms = t_terms;
    terms.Resize(padded);

    // Offsets, distances, the end test, the ratios and the tangents.
    const __m256d px = All(x), py = All(y);
    for (int first = 0; first < blocks.count; first += 4)
    {
        const std::size_t k = static_cast<std::size_t>(first);
        const __m256d a = _mm256_loadu_pd(&blocks.halfLength[k]);
        const __m256d c = _mm256_loadu_pd(&blocks.cosb[k]);
        const __m256d s = _mm256_loadu_pd(&blocks.sinb[k]);
        const __m256d dx = Sub(px, _mm256_loadu_pd(&blocks.midX[k]));
        const __m256d dy = Sub(py, _mm256_loadu_pd(&blocks.midY[k]));
        // The point in the element's own axes: xbar along it from the midpoint, ybar along its
        // left-hand normal. x1 and x2 are then the offsets from its end and its start. For an
        // element from (0, 0) to (2, 0) and the point (1, 1), a = 1, xbar = 0, ybar = 1, x1 = -1,
        // x2 = 1 and both squared distances are 2.
        const __m256d xbar = Add(Mul(c, dx), Mul(s, dy));
        const __m256d ybar = Sub(Mul(c, dy), Mul(s, dx));
        const __m256d x1 = Sub(xbar, a);
        const __m256d x2 = Add(xbar, a);
        const __m256d ysq = Mul(ybar, ybar);
        const __m256d r1sq = Add(Mul(x1, x1), ysq);
        const __m256d r2sq = Add(Mul(x2, x2), ysq);
        // At an element end no coefficient can be formed.
        const __m256d limit = Mul(Mul(All(1e-8), a), a);
        const int lanes = blocks.count - first < 4 ? blocks.count - first : 4;
        // The distances are squared, so the limit means closer to an end than 1e-4 half lengths.
        // For 6 elements the second block has 2 lanes, and the mask 3 below ignores the spare
        // ones.
        const int atEnd = _mm256_movemask_pd(_mm256_or_pd(Compare<_CMP_LT_OQ>(r1sq, limit),
                                                         Compare<_CMP_LT_OQ>(r2sq, limit)));
        if ((atEnd & ((1 << lanes) - 1)) != 0)
            return false;
        // Cross and dot product of the vectors from the two ends to the point. Both carry the
        // factor r1 * r2, which cancels in the tangent.
        const __m256d sine = Mul(ybar, Sub(x1, x2));
        const __m256d cosine = Add(ysq, Mul(x1, x2));
        _mm256_storeu_pd(&terms.x1[k], x1);
        _mm256_storeu_pd(&terms.x2[k], x2);
        _mm256_storeu_pd(&terms.ybar[k], ybar);
        _mm256_storeu_pd(&terms.r1sq[k], r1sq);
        _mm256_storeu_pd(&terms.r2sq[k], r2sq);
        _mm256_storeu_pd(&terms.logs[k], Div(r1sq, r2sq));
        // A zero cosine would make the tangent infinite; such a lane passes 0 to the arctangent
        // and receives its quarter turn in the third pass.
        _mm256_storeu_pd(&terms.atans[k], Pick(zero, Div(sine, cosine), Compare<_CMP_NEQ_UQ>(cosine, zero)));
    }

    // The logarithms and arctangents.
    for (std::size_t k = 0; k < padded; k += 4)
    {
        _mm256_storeu_pd(&terms.logs[k], _ZGVdN4v_log(_mm256_loadu_pd(&terms.logs[k])));
        _mm256_storeu_pd(&terms.atans[k], _ZGVdN4v_atan(_mm256_loadu_pd(&terms.atans[k])));
    }

    // For a Poisson ratio of 0.2 the factors k6, k2, k4 and k4nu are 5.2, 1.2, 3.2 and 0.8.
    const __m256d k6 = All(6.0 - 4.0 * poissonRatio), k2 = All(2.0 - 4.0 * poissonRatio);
    const __m256d k4 = All(4.0 - 4.0 * poissonRatio), k4nu = All(4.0 * poissonRatio);
    const __m256d minusK2 = All(-(2.0 - 4.0 * poissonRatio));
    alignas(32) double sums[5][4];
    for (int first = 0; first < blocks.count; first += 4)
    {
        const std::size_t k = static_cast<std::size_t>(first);
        const __m256d a = _mm256_loadu_pd(&blocks.halfLength[k]);
        const __m256d c = _mm256_loadu_pd(&blocks.cosb[k]);
        const __m256d s = _mm256_loadu_pd(&blocks.sinb[k]);
        const __m256d x1 = _mm256_loadu_pd(&terms.x1[k]);
        const __m256d x2 = _mm256_loadu_pd(&terms.x2[k]);
        const __m256d ybar = _mm256_loadu_pd(&terms.ybar[k]);
        const __m256d r1sq = _mm256_loadu_pd(&terms.r1sq[k]);
        const __m256d r2sq = _mm256_loadu_pd(&terms.r2sq[k]);
        const __m256d ysq = Mul(ybar, ybar);

        // The logarithm of r1^2 / r2^2 and the subtended angle.
        const __m256d logRatio = Mul(All(0.5), _mm256_loadu_pd(&terms.logs[k]));
        const __m256d arctangent = _mm256_loadu_pd(&terms.atans[k]);
        const __m256d sine = Mul(ybar, Sub(x1, x2));
        const __m256d cosine = Add(ysq, Mul(x1, x2));
        const __m256d sinePositive = Compare<_CMP_GE_OQ>(sine, zero);
        // The arctangent covers only half a turn, so a negative cosine needs pi added with the
        // sign of the sine. With a = 1, xbar = 0 and ybar = 0.5, the sine is -1, the cosine -0.75
        // and the arctangent 0.927; adding -pi gives -2.214, the full angle under which the
        // element is seen.
        const __m256d halfTurn = Pick(All(-kPi), All(kPi), sinePositive);
        const __m256d quarterTurn = Pick(All(-0.5 * kPi), All(0.5 * kPi), sinePositive);
        __m256d subtended = Pick(arctangent, Add(arctangent, halfTurn), Compare<_CMP_LT_OQ>(cosine, zero));
        subtended = Pick(subtended, quarterTurn, Compare<_CMP_EQ_OQ>(cosine, zero));
        // On the element's line the angle is pi between the ends, where x1 < 0 < x2, and 0 beyond
        // them: for a = 1, xbar = 0 gives pi and xbar = 3 gives 0. The positive pi is the limit
        // from negative ybar, the rock side of an opening given counter-clockwise.
        const __m256d onTheLine = Mul(All(0.5), Sub(TransferSign(All(kPi), x2), TransferSign(All(kPi), x1)));
        // Clears the sign bit, which gives the absolute value.
        const __m256d distance = _mm256_andnot_pd(All(-0.0), ybar);
        const __m256d theta = Pick(onTheLine, subtended, Compare<_CMP_GT_OQ>(distance, Mul(All(1e-4), a)));
        // The out-of-plane angle switches to the line value much nearer the element than theta
        // does: at ybar = 1e-6 a, theta is already the line value while this one is still the
        // subtended angle.
        const __m256d outOfPlaneAngle = Pick(theta, subtended, Compare<_CMP_GT_OQ>(distance, Mul(All(1e-8), a)));

        // Local stresses of a unit shear and a unit normal load.
        const __m256d m = Mul(Mul(two, ybar), Sub(Div(x1, r1sq), Div(x2, r2sq)));
        // Both m and tt carry the factor ybar, so on the element's line they vanish and only the
        // logarithm and angle terms remain.
        const __m256d tt = Mul(Mul(Mul(two, ybar), ybar), Sub(Div(All(1.0), r1sq), Div(All(1.0), r2sq)));
        const __m256d sxx = Mul(cs, Add(Mul(k6, logRatio), tt));
        const __m256d syy = Mul(cs, Sub(Mul(minusK2, logRatio), tt));
        const __m256d sxy = Mul(cs, Sub(Mul(k4, theta), m));
        const __m256d nxx = Mul(cs, Sub(Mul(k4nu, theta), m));
        const __m256d nyy = Mul(cs, Add(Mul(k4, theta), m));
        const __m256d nxy = Mul(cs, Sub(Mul(k2, logRatio), tt));

        // Turned into section axes and weighted by the loads.
        const __m256d cc = Mul(c, c), ss = Mul(s, s), sc = Mul(s, c);
        const __m256d twoSc = Mul(two, sc), ccMinusSs = Sub(cc, ss);
        // The usual turning of a plane stress tensor by the element's direction. For an element
        // along y, c = 0 and s = 1, so xx takes the local yy, yy the local xx, and xy changes
        // sign.
        const __m256d shearXX = Sub(Add(Mul(cc, sxx), Mul(ss, syy)), Mul(twoSc, sxy));
        const __m256d shearYY = Add(Add(Mul(ss, sxx), Mul(cc, syy)), Mul(twoSc, sxy));
        const __m256d shearXY = Add(Mul(sc, Sub(sxx, syy)), Mul(ccMinusSs, sxy));
        const __m256d normalXX = Sub(Add(Mul(cc, nxx), Mul(ss, nyy)), Mul(twoSc, nxy));
        const __m256d normalYY = Add(Add(Mul(ss, nxx), Mul(cc, nyy)), Mul(twoSc, nxy));
        const __m256d normalXY = Add(Mul(sc, Sub(nxx, nyy)), Mul(ccMinusSs, nxy));
        const __m256d antiA = Mul(logRatio, All(kOneOverTwoPi));
        const __m256d antiB = Mul(outOfPlaneAngle, All(kOneOverTwoPi));
        // The out-of-plane pair turns as a vector, with c and s to the first power: for an element
        // along y, xz is -antiB and yz is antiA.
        const __m256d xz = Sub(Mul(c, antiA), Mul(s, antiB));
        const __m256d yz = Add(Mul(s, antiA), Mul(c, antiB));

        const __m256d ps = _mm256_loadu_pd(&blocks.shearLoad[k]);
        const __m256d pn = _mm256_loadu_pd(&blocks.normalLoad[k]);
        const __m256d pz = _mm256_loadu_pd(&blocks.outOfPlaneLoad[k]);
        _mm256_store_pd(sums[0], Add(Mul(ps, shearXX), Mul(pn, normalXX)));
        _mm256_store_pd(sums[1], Add(Mul(ps, shearYY), Mul(pn, normalYY)));
        _mm256_store_pd(sums[2], Add(Mul(ps, shearXY), Mul(pn, normalXY)));
        _mm256_store_pd(sums[3], Mul(pz, xz));
        _mm256_store_pd(sums[4], Mul(pz, yz));
        // Summed in element order, as the scalar loop sums them.
        const int lanes = blocks.count - first < 4 ? blocks.count - first : 4;
        // The spare lanes must stay out of the sum: with 6 elements they would count the last one
        // three times.
        for (int lane = 0; lane < lanes; ++lane)
        {
            tension.xx += sums[0][lane];
            tension.yy += sums[1][lane];
            tension.xy += sums[2][lane];
            tension.xz += sums[3][lane];
            tension.yz += sums[4][lane];
        }
    }
    return true;
}

#else

// False here means that no sum was made, not that the point is at an element end, and `tension`
// stays as it was.
bool SumElementBlocks(const CElementBlocks&, double, double, double, double, CStressTensor&) { return false; }

#endif
