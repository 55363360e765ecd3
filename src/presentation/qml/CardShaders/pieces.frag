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
VARYING float vAlpha;
VARYING float vGlow;

void MAIN()
{
    if (cardOutside(vUV) || vAlpha <= 0.003)
        discard;
    vec4 base = texture(mapInput, vUV);
    vec4 over = texture(overlayInput, vUV);
    vec3 color = mix(base.rgb, over.rgb, over.a * overlayAlpha) * 0.95;
    // Vaporising pieces bleach into a cold glow.
    color = mix(color, vec3(0.75, 0.95, 1.0) * 1.6, vGlow * 0.8);
    FRAGCOLOR = vec4(color, vAlpha);
}
