float cardHash(vec2 p)
{
    p = fract(p * vec2(123.34, 456.21));
    p += dot(p, p + 45.32);
    return fract(p.x * p.y);
}

float cardNoise(vec2 p)
{
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(cardHash(i), cardHash(i + vec2(1.0, 0.0)), u.x),
               mix(cardHash(i + vec2(0.0, 1.0)), cardHash(i + vec2(1.0, 1.0)), u.x), u.y);
}

float cardFbm(vec2 p)
{
    float sum = 0.0;
    float amplitude = 0.5;
    for (int i = 0; i < 4; ++i) {
        sum += amplitude * cardNoise(p);
        p *= 2.03;
        amplitude *= 0.5;
    }
    return sum;
}

/// Outside the card's rounded corners.
bool cardOutside(vec2 uv)
{
    vec2 q = abs(vec2((uv.x - 0.5) * 3.5, (uv.y - 0.5) * 5.0)) - vec2(1.75 - 0.24, 2.5 - 0.24);
    return length(max(q, vec2(0.0))) > 0.24;
}

VARYING vec2 vUV;
VARYING vec3 vLocal;

void MAIN()
{
    int kind = int(look + 0.5);
    vec3 color = tint.rgb;
    float alpha = 0.0;
    if (kind == 0) {
        // A ring: bright at its radius, soft either side.
        float r = length(vUV - vec2(0.5)) * 2.0;
        alpha = exp(-pow((r - 0.82) / 0.07, 2.0)) + 0.35 * exp(-pow((r - 0.62) / 0.05, 2.0));
        color = mix(tint.rgb, tint2.rgb, exp(-pow((r - 0.82) / 0.025, 2.0)));
    } else if (kind == 1) {
        // A beam: bright in its core, streaks running up it, fading at both ends.
        float across = abs(vUV.x - 0.5) * 2.0;
        float streaks = 0.6 + 0.4 * cardNoise(vec2(vUV.x * 18.0, vUV.y * 3.0 - age * 4.0));
        float ends = smoothstep(0.0, 0.15, vUV.y) * (1.0 - smoothstep(0.7, 1.0, vUV.y));
        alpha = (0.35 + 0.65 * streaks) * ends * (1.0 - smoothstep(0.2, 1.0, across) * 0.7);
        color = mix(tint.rgb, tint2.rgb, streaks * (1.0 - across));
    } else if (kind == 2) {
        // An aurora: folds of light hanging from the top, waving, green below and violet above.
        float x = vUV.x;
        float wave = 0.06 * sin(vUV.y * 4.0 + age * 2.2 + seed) + 0.04 * sin(vUV.y * 9.0 - age * 3.1);
        float folds = cardFbm(vec2((x + wave) * 9.0, age * 0.6 + seed));
        float rays = pow(folds, 2.2) * 2.4;
        float hang = smoothstep(0.0, 0.35, vUV.y) * (1.0 - smoothstep(0.85, 1.0, vUV.y));
        float sides = smoothstep(0.0, 0.15, x) * (1.0 - smoothstep(0.85, 1.0, x));
        alpha = rays * hang * sides * 0.75;
        // Bands along the curtain drift between the tint and teal; the upper fringe turns to
        // the second tint, as a real aurora's does.
        float band = 0.5 + 0.5 * sin((x + wave) * 7.0 + seed * 1.7 + age * 0.9);
        vec3 low = mix(tint.rgb, vec3(0.2, 0.8, 1.0), band * 0.55);
        color = mix(low, tint2.rgb, smoothstep(0.25, 0.75, vUV.y));
    } else if (kind == 3) {
        // A funnel of dust: streaks that wind around it and climb.
        float around = vUV.x * 6.0 - age * 2.6 + vUV.y * 3.0;
        float streaks = cardFbm(vec2(around * 1.5, vUV.y * 6.0 - age * 1.5));
        float ends = smoothstep(0.0, 0.12, vUV.y) * (1.0 - smoothstep(0.85, 1.0, vUV.y));
        alpha = smoothstep(0.35, 0.8, streaks) * ends * 0.9;
        color = mix(tint.rgb, tint2.rgb, streaks);
    } else {
        // A flash: a soft disc.
        float r = length(vUV - vec2(0.5)) * 2.0;
        alpha = exp(-r * r * 4.0);
        color = mix(tint2.rgb, tint.rgb, r);
    }
    FRAGCOLOR = vec4(color, clamp(alpha * strength, 0.0, 1.0));
}
