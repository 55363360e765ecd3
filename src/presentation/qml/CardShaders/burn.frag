#include "noise.glsllib"

VARYING vec2 vUV;
VARYING vec3 vNormal;

void MAIN()
{
    // Where the flame front stands: ragged noise on a sweep from the lower corner.
    float ragged = cardFbm(vUV * vec2(5.0, 7.0));
    float sweep = 0.55 * (1.0 - vUV.y) + 0.45 * vUV.x;
    float k = 0.5 * ragged + 0.5 * sweep;
    float front = progress * 1.2 - 0.1;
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
