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
VARYING vec3 vNormal;

void MAIN()
{
    // Where the flame front stands: ragged noise on a sweep from the lower corner.
    float ragged = cardFbm(vUV * vec2(5.0, 7.0));
    float sweep = 0.55 * (1.0 - vUV.y) + 0.45 * vUV.x;
    float k = 0.5 * ragged + 0.5 * sweep;
    // The front sweeps the whole range of k over the second, so that the card starts to burn
    // at once and the last of it goes at the end: k lies between about 0.08 and 0.9.
    float front = 0.06 + 0.86 * progress;
    float d = front - k;
    if (d < 0.0)
        discard;

    vec4 base = texture(mapInput, vUV);
    vec4 over = texture(overlayInput, vUV);
    base.rgb = mix(base.rgb, over.rgb, over.a * overlayAlpha);
    if (plainSide > 0.5)
        base = vec4(0.95, 0.94, 0.9, 1.0);

    float light = 0.8 + 0.2 * abs(vNormal.z);
    vec3 color = base.rgb * light;
    float charred = 1.0 - smoothstep(0.03, 0.11, d);
    color = mix(color, vec3(0.12, 0.07, 0.04), charred * 0.9);
    float glow = 1.0 - smoothstep(0.0, 0.035, d);
    float flicker = 0.75 + 0.25 * cardNoise(vUV * 40.0 + progress * 30.0);
    color += glow * flicker * vec3(1.9, 0.85, 0.2);
    FRAGCOLOR = vec4(color, 1.0);
}
