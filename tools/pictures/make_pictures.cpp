// Draws satsteam's pictures: the two-panel steam-jet photograph, the window icons, and the
// desktop's icons at larger sizes and as SVG. Everything is painted from code with fixed
// seeds, so a rerun gives identical files.
//
//   QT_QPA_PLATFORM=offscreen satsteam_make_pictures <output folder>

#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <utility>
#include <vector>

namespace {

// xorshift32: tiny, and the same sequence on every platform (unlike std distributions).
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state_(seed != 0 ? seed : 1u) {}
    double uniform() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return (state_ >> 8) * (1.0 / 16777216.0);
    }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint32_t state_;
};

// Value noise hashed from the lattice cell, so no permutation table is needed.
double lattice(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffffu) / 16777215.0;
}

double smooth(double t) { return t * t * (3.0 - 2.0 * t); }

double noise(double x, double y, std::uint32_t seed) {
    const double fx = std::floor(x), fy = std::floor(y);
    const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    const double tx = smooth(x - fx), ty = smooth(y - fy);
    return std::lerp(std::lerp(lattice(ix, iy, seed), lattice(ix + 1, iy, seed), tx),
                     std::lerp(lattice(ix, iy + 1, seed), lattice(ix + 1, iy + 1, seed), tx), ty);
}

// Several octaves in [0, 1]: the ragged, self-similar look of turbulence and grime.
double fbm(double x, double y, std::uint32_t seed, int octaves = 5) {
    double sum = 0.0, amp = 0.5, norm = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * noise(x, y, seed + 101u * static_cast<std::uint32_t>(i));
        norm += amp;
        amp *= 0.5;
        x *= 2.03;
        y *= 2.03;
    }
    return sum / norm;
}

int clampByte(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }
QColor grey(double v, double alpha = 1.0) {
    const int g = clampByte(v);
    return QColor(g, g, g, clampByte(255 * alpha));
}

// Separable box blur on premultiplied pixels; three passes come close to a Gaussian.
void blur(QImage& img, int radius, int passes = 3) {
    const int w = img.width(), h = img.height();
    auto* px = reinterpret_cast<QRgb*>(img.bits());
    const int stride = static_cast<int>(img.bytesPerLine() / 4);
    std::vector<QRgb> line;
    auto blurLine = [&](QRgb* p, int n, int step) {
        line.assign(n, 0);
        for (int i = 0; i < n; ++i)
            line[i] = p[i * step];
        int sum[4] = {0, 0, 0, 0};
        auto add = [&](int i, int sign) {
            const QRgb c = line[std::clamp(i, 0, n - 1)];
            sum[0] += sign * qRed(c);
            sum[1] += sign * qGreen(c);
            sum[2] += sign * qBlue(c);
            sum[3] += sign * qAlpha(c);
        };
        for (int k = -radius; k <= radius; ++k)
            add(k, 1);
        const int div = 2 * radius + 1;
        for (int i = 0; i < n; ++i) {
            p[i * step] = qRgba(sum[0] / div, sum[1] / div, sum[2] / div, sum[3] / div);
            add(i + radius + 1, 1);
            add(i - radius, -1);
        }
    };
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < h; ++y)
            blurLine(px + y * stride, w, 1);
        for (int x = 0; x < w; ++x)
            blurLine(px + x, h, stride);
    }
}

// A metal pipe: shading across the short side makes the rectangle read as a cylinder.
void drawCylinder(QPainter& p, const QRectF& r, bool horizontal, double base) {
    QLinearGradient g = horizontal ? QLinearGradient(r.left(), r.top(), r.left(), r.bottom())
                                   : QLinearGradient(r.left(), r.top(), r.right(), r.top());
    g.setColorAt(0.0, grey(base * 0.35));
    g.setColorAt(0.28, grey(base * 1.9));
    g.setColorAt(0.45, grey(base * 1.2));
    g.setColorAt(0.85, grey(base * 0.55));
    g.setColorAt(1.0, grey(base * 0.25));
    p.fillRect(r, g);
}

// A turbulent jet: soft puffs along a bending axis, widening and thinning downstream.
struct Jet {
    QPointF nozzle;
    QPointF dir;   // unit direction at the mouth
    QPointF drift; // buoyancy or wind, bends the axis
    double radius; // inner radius of the pipe
    double length;
    std::uint32_t seed;
};

void drawJet(QImage& layer, const Jet& jet) {
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    Rng rng(jet.seed);
    for (double s = 0.0; s < jet.length;) {
        const double t = s / jet.length;
        QPointF tangent = jet.dir + jet.drift * t;
        tangent /= std::hypot(tangent.x(), tangent.y());
        const QPointF normal(-tangent.y(), tangent.x());
        // A free jet spreads at a near-constant angle; noise keeps the edge lumpy.
        const double half = (jet.radius + 0.3 * s) * (0.75 + 0.5 * noise(s * 0.025, 0.5, jet.seed));
        const QPointF centre = jet.nozzle + jet.dir * s + jet.drift * (s * s / (2.0 * jet.length)) +
                               normal * (half * 0.7 * (noise(s * 0.012, 3.5, jet.seed) - 0.5) * t);
        const double density =
            std::exp(-1.5 * t) * (1.0 - smooth(std::clamp((t - 0.6) / 0.4, 0.0, 1.0)));
        const int count = 3 + static_cast<int>(4 * t);
        for (int i = 0; i < count; ++i) {
            const double u = rng.uniform() + rng.uniform() - 1.0; // centre-heavy spread
            const QPointF at =
                centre + normal * (u * half * 0.8) + tangent * (rng.range(-0.4, 0.4) * half);
            const double r = half * rng.range(0.3, 0.8) * (1.0 - 0.35 * std::abs(u)) + 1.5;
            const double a = density * rng.range(0.2, 0.6) *
                             (0.5 + 0.9 * noise(at.x() * 0.05, at.y() * 0.05, jet.seed + 7));
            // Lit from above: the upper side of each billow is brighter than the lower.
            const double up = std::clamp(-(at.y() - centre.y()) / half, -1.0, 1.0);
            const double g = 226 + 28 * up + rng.range(-12, 12);
            QRadialGradient grad(at, r, at + QPointF(0, -0.3 * r));
            grad.setColorAt(0.0, grey(g, a));
            grad.setColorAt(0.5, grey(g - 10, a * 0.7));
            grad.setColorAt(1.0, grey(g - 25, 0.0));
            p.setBrush(grad);
            p.drawEllipse(at, r, r);
        }
        // Bright dense core right at the mouth.
        if (s < 7.0 * jet.radius) {
            const double a = 0.35 * (1.0 - s / (7.0 * jet.radius));
            QRadialGradient core(centre, jet.radius * 1.2 + 0.08 * s);
            core.setColorAt(0.0, grey(252, a));
            core.setColorAt(1.0, grey(252, 0.0));
            p.setBrush(core);
            p.drawEllipse(centre, jet.radius * 1.2 + 0.08 * s, jet.radius * 1.2 + 0.08 * s);
        }
        s += std::max(1.0, half * 0.2);
    }
}

// Soften the puffs into vapour and tear the outer parts into wisps.
void finishSteam(QImage& layer, int blurRadius, std::uint32_t seed) {
    blur(layer, blurRadius);
    for (int y = 0; y < layer.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            const QRgb c = row[x];
            if (qAlpha(c) == 0)
                continue;
            // Raising alpha to a noisy power leaves the dense core solid and tears thin parts;
            // the cap keeps faint fringes from being blown up into specks.
            const double a0 = qAlpha(c) / 255.0;
            const double a = std::min(
                3.0 * a0, std::pow(a0, std::exp(3.2 * (0.5 - fbm(x / 22.0, y / 22.0, seed, 6)))));
            // Larger eddies shade the body of the plume so it reads as billows.
            const double light = 0.78 + 0.4 * fbm(x / 45.0 + 9.0, y / 45.0, seed + 3);
            const auto channel = [&](int v) {
                return std::min(clampByte(255 * a), static_cast<int>(v * light * a / a0));
            };
            row[x] =
                qRgba(channel(qRed(c)), channel(qGreen(c)), channel(qBlue(c)), clampByte(255 * a));
        }
    }
}

QImage steamLayer(int w, int h) {
    QImage layer(w, h, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

// One print's background, 300 x 324, in the grey that shade(x, y) gives each pixel.
template <class Shade> QImage greyPanel(Shade shade) {
    QImage img(300, 324, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            row[x] = grey(shade(x, y)).rgb();
        }
    }
    return img;
}

// Left panel: a flanged pipe from the left inside a plant hall, blowing off sideways.
QImage hallPanel() {
    QImage img = greyPanel([](int x, int y) {
        if (y < 258) { // corrugated wall with a seam and grime
            const double v = 58 - 0.04 * y + 7 * std::sin(x * 2 * std::numbers::pi / 13.0) +
                             26 * (fbm(x / 60.0, y / 25.0, 11) - 0.5);
            return y > 96 && y < 100 ? v - 18 : v;
        }
        // concrete floor, lighter towards the front
        return 78 + 0.5 * (y - 258) + 22 * (fbm(x / 20.0, y / 6.0, 12) - 0.5);
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double cy = 150, r = 15;
    // Support post and its shadow on the floor.
    drawCylinder(p, QRectF(34, cy + r, 12, 258 - cy - r + 6), false, 40);
    p.fillRect(QRectF(20, 262, 70, 6), grey(35, 0.6));
    drawCylinder(p, QRectF(-2, cy - r, 72, 2 * r), true, 50);
    drawCylinder(p, QRectF(62, cy - r - 6, 10, 2 * r + 12), true, 60); // flange
    for (int b = -1; b <= 1; b += 2)
        p.fillRect(QRectF(58, cy + b * (r + 2) - 2, 4, 4), grey(30));
    p.setBrush(grey(20));
    p.setPen(QPen(grey(95), 1.2));
    p.drawEllipse(QPointF(72, cy), 3.0, r - 2.0); // open end seen edge-on
    p.end();

    QImage steam = steamLayer(300, 324);
    drawJet(steam, {QPointF(73, cy), QPointF(1, 0), QPointF(0.1, -0.75), r - 2.5, 270, 21});
    finishSteam(steam, 1, 31);
    QPainter(&img).drawImage(0, 0, steam);
    return img;
}

// Right panel: a vent pipe rising from below against an overcast sky, the plume leaning in the
// wind.
QImage skyPanel() {
    QImage img = greyPanel([](int x, int y) {
        // Plant buildings far behind, hazy: a sawtooth roof, a block and a chimney.
        double roof = 262;
        if (x >= 50 && x < 150)
            roof = 248 - 0.6 * ((x - 50) % 25);
        else if (x >= 150 && x < 215)
            roof = 236;
        else if (x >= 215)
            roof = 254;
        if (x >= 236 && x < 248)
            roof = 196;
        if (y > roof)
            return 72 - 0.15 * (y - roof) + 10 * (fbm(x / 8.0, y / 8.0, 42) - 0.5);
        return 88 + 0.17 * y + 30 * (fbm(x / 90.0, y / 40.0, 41) - 0.5);
    });
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double cx = 96, top = 228, r = 13;
    drawCylinder(p, QRectF(cx - r, top, 2 * r, 324 - top), false, 48);
    drawCylinder(p, QRectF(cx - r - 5, top + 44, 2 * r + 10, 8), false, 58); // lower flange
    drawCylinder(p, QRectF(cx - r - 2, top, 2 * r + 4, 6), false, 62);       // lip
    p.setBrush(grey(18));
    p.setPen(QPen(grey(110), 1.2));
    p.drawEllipse(QPointF(cx, top), r, 3.5); // mouth seen from slightly above
    p.end();

    QImage steam = steamLayer(300, 324);
    drawJet(steam, {QPointF(cx, top - 1), QPointF(0, -1), QPointF(0.9, 0.25), r - 2.0, 300, 57});
    finishSteam(steam, 1, 61);
    QPainter(&img).drawImage(0, 0, steam);
    return img;
}

QImage photograph() {
    QImage img(600, 324, QImage::Format_RGB32);
    {
        QPainter p(&img);
        p.drawImage(0, 0, hallPanel());
        p.drawImage(300, 0, skyPanel());
        p.fillRect(297, 0, 6, 324, grey(14)); // gap between the two prints
    }
    QImage g = img.convertToFormat(QImage::Format_Grayscale8);
    // Film grain and a slight vignette per panel make it read as a photograph.
    Rng rng(5);
    for (int y = 0; y < g.height(); ++y) {
        uchar* row = g.scanLine(y);
        for (int x = 0; x < g.width(); ++x) {
            const double dx = (x % 300 - 150) / 150.0, dy = (y - 162) / 162.0;
            const double v = row[x] * (1.0 - 0.18 * (dx * dx + dy * dy) / 2.0) + rng.range(-7, 7);
            row[x] = static_cast<uchar>(clampByte(v));
        }
    }
    return g;
}

// Fixed 16-entry palette: transparency, greys for steam and steel, blues for the pipe.
const QList<QRgb> kPalette = {
    qRgba(0, 0, 0, 0),   qRgb(0, 0, 0),       qRgb(32, 36, 40),    qRgb(64, 70, 76),
    qRgb(96, 104, 111),  qRgb(128, 136, 144), qRgb(160, 168, 176), qRgb(192, 198, 204),
    qRgb(224, 228, 232), qRgb(255, 255, 255), qRgb(22, 48, 84),    qRgb(40, 84, 132),
    qRgb(70, 122, 176),  qRgb(120, 168, 214), qRgb(190, 216, 240), qRgb(14, 24, 40),
};

// Qt's own conversion out of premultiplied alpha rounds through an approximate reciprocal
// whose last bit differs between processors, so a half-transparent edge pixel would come out
// one unit apart from one machine to the next. The large icons, kept in full colour, are
// painted premultiplied (integer arithmetic throughout) and brought back here with exact
// rounding instead. The small ones are matched to the palette, which absorbs such a unit.
QImage straightAlpha(const QImage& premultiplied) {
    Q_ASSERT(premultiplied.format() == QImage::Format_ARGB32_Premultiplied);
    QImage out(premultiplied.size(), QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(premultiplied.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = in[x];
            const int a = qAlpha(c);
            const auto straight = [a](int v) { return a == 0 ? 0 : (v * 255 + a / 2) / a; };
            dst[x] = qRgba(straight(qRed(c)), straight(qGreen(c)), straight(qBlue(c)), a);
        }
    }
    return out;
}

QImage toIndexed(const QImage& argb) {
    QImage out(argb.size(), QImage::Format_Indexed8);
    out.setColorTable(kPalette);
    const QImage src = argb.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        uchar* dst = out.scanLine(y);
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = in[x];
            int best = 0;
            if (qAlpha(c) >= 128) {
                long bestDist = -1;
                for (int i = 1; i < kPalette.size(); ++i) {
                    const long dr = qRed(c) - qRed(kPalette[i]),
                               dg = qGreen(c) - qGreen(kPalette[i]),
                               db = qBlue(c) - qBlue(kPalette[i]);
                    const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                    if (bestDist < 0 || d < bestDist) {
                        bestDist = d;
                        best = i;
                    }
                }
            }
            dst[x] = static_cast<uchar>(best);
        }
    }
    return out;
}

// The icon: a steel pipe from the lower left with a cloud of steam leaving its flange.
// The small size is laid out on the pixel grid by itself so it stays legible.
QImage icon(int size) {
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const bool large = size > 16;
    p.setRenderHint(QPainter::Antialiasing, large);
    const QColor outline = QColor::fromRgba(kPalette[15]);
    // Pipe body and flange, with bands of blue shading them as cylinders.
    const auto cylinder = [&](const QRect& r) {
        p.fillRect(r, outline);
        const QRect in = r.adjusted(large ? 1 : 0, 1, -1, -1);
        const int n = in.height();
        for (int i = 0; i < n; ++i) {
            const double t = (i + 0.5) / n;
            const int shade = t < 0.2 ? 12 : t < 0.45 ? 13 : t < 0.75 ? 12 : 11;
            p.fillRect(QRect(in.left(), in.top() + i, in.width(), 1),
                       QColor::fromRgba(kPalette[shade]));
        }
    };
    QPainterPath cloud;
    cloud.setFillRule(Qt::WindingFill);
    if (large) {
        cylinder(QRect(0, 18, 14, 10));
        cylinder(QRect(13, 15, 4, 16));
        cloud.addEllipse(QPointF(20.5, 22), 3.8, 3.8);
        cloud.addEllipse(QPointF(22.5, 15), 5.5, 5.2);
        cloud.addEllipse(QPointF(16.5, 10), 4.5, 4.2);
        cloud.addEllipse(QPointF(25, 7.5), 5.5, 5.5);
        cloud.addEllipse(QPointF(27.5, 15.5), 3.8, 3.8);
    } else {
        cylinder(QRect(0, 9, 7, 5));
        cylinder(QRect(6, 7, 3, 9));
        cloud.addEllipse(QRectF(8.5, 8.5, 5, 5));
        cloud.addEllipse(QRectF(8.5, 1.5, 7, 7));
        cloud.addEllipse(QRectF(3.5, 1.5, 6, 6));
    }
    cloud = cloud.simplified();
    p.setPen(QPen(QColor::fromRgba(kPalette[5]), large ? 1.2 : 1.0));
    QLinearGradient shade(0, 0, 0, size * 0.8);
    shade.setColorAt(0.0, Qt::white);
    shade.setColorAt(0.6, Qt::white);
    shade.setColorAt(1.0, QColor::fromRgba(kPalette[14]));
    p.setBrush(shade);
    p.drawPath(cloud);
    p.end();
    return toIndexed(img);
}

// The design of icon(32) as shapes on a 32-unit square, for the sizes a desktop shows large
// and for the scalable icon. The bands of blue become stops of a gradient so that they scale
// too, and the edges stay smooth: these are kept in full colour, not in the palette.
constexpr double kIconUnits = 32.0;
constexpr int kLargeIconSizes[] = {48, 64, 128, 256};

void paintScalableIcon(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    const QColor outline = QColor::fromRgba(kPalette[15]);
    const auto cylinder = [&](const QRectF& r) {
        p.fillRect(r, outline);
        const QRectF in = r.adjusted(1, 1, -1, -1);
        QLinearGradient bands(0, in.top(), 0, in.bottom());
        const std::pair<double, int> ends[] = {{0.2, 12}, {0.45, 13}, {0.75, 12}, {1.0, 11}};
        double from = 0.0;
        for (const auto& [to, shade] : ends) {
            const QColor colour = QColor::fromRgba(kPalette[shade]);
            bands.setColorAt(from, colour);
            bands.setColorAt(to < 1.0 ? to - 0.001 : to, colour);
            from = to;
        }
        p.fillRect(in, bands);
    };
    cylinder(QRectF(0, 18, 14, 10));
    cylinder(QRectF(13, 15, 4, 16));
    QPainterPath cloud;
    cloud.setFillRule(Qt::WindingFill);
    cloud.addEllipse(QPointF(20.5, 22), 3.8, 3.8);
    cloud.addEllipse(QPointF(22.5, 15), 5.5, 5.2);
    cloud.addEllipse(QPointF(16.5, 10), 4.5, 4.2);
    cloud.addEllipse(QPointF(25, 7.5), 5.5, 5.5);
    cloud.addEllipse(QPointF(27.5, 15.5), 3.8, 3.8);
    cloud = cloud.simplified();
    p.setPen(QPen(QColor::fromRgba(kPalette[5]), 1.2));
    QLinearGradient shade(0, 0, 0, kIconUnits * 0.8);
    shade.setColorAt(0.0, Qt::white);
    shade.setColorAt(0.6, Qt::white);
    shade.setColorAt(1.0, QColor::fromRgba(kPalette[14]));
    p.setBrush(shade);
    p.drawPath(cloud);
}

QImage largeIcon(int size) {
    QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.scale(size / kIconUnits, size / kIconUnits);
        paintScalableIcon(p);
    }
    return straightAlpha(img);
}

bool saveSvgIcon(const QDir& dir, const char* name) {
    QSvgGenerator svg;
    svg.setFileName(dir.filePath(QString::fromLatin1(name)));
    svg.setSize(QSize(static_cast<int>(kIconUnits), static_cast<int>(kIconUnits)));
    svg.setViewBox(QRectF(0, 0, kIconUnits, kIconUnits));
    svg.setTitle(QStringLiteral("satsteam"));
    svg.setDescription(QStringLiteral("A steel pipe with a cloud of steam leaving its flange"));
    QPainter p;
    if (!p.begin(&svg)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(svg.fileName()));
        return false;
    }
    paintScalableIcon(p);
    return p.end();
}

bool save(const QImage& img, const QDir& dir, const char* name, int quality = -1) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (img.save(path, nullptr, quality))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n",
                     argc > 0 ? argv[0] : "satsteam_make_pictures");
        return 2;
    }
    const QDir dir(args[1]);
    if (!dir.exists() && !QDir().mkpath(args[1])) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(args[1]));
        return 1;
    }
    bool ok = save(photograph(), dir, "steam-jets.jpg", 85) &&
              save(icon(32), dir, "steam-32.png") && save(icon(16), dir, "steam-16.png");
    for (const int size : kLargeIconSizes) {
        const QByteArray name = "steam-" + QByteArray::number(size) + ".png";
        ok = ok && save(largeIcon(size), dir, name.constData());
    }
    ok = ok && saveSvgIcon(dir, "steam.svg");
    return ok ? 0 : 1;
}
