#version 440

// One step of the blurred copy's pyramid: the source at half its size, each pixel the mean of
// four bilinear samples around it (`pixelStep` is one pixel of the result in texture coordinates),
// placed so that together they cover the pixel's neighbourhood without a bias to a side.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 pixelStep;
};

layout(binding = 1) uniform sampler2D source;

void main()
{
    vec2 p = qt_TexCoord0;
    vec4 sum = texture(source, p + vec2(pixelStep.x, 0.36 * pixelStep.y))
             + texture(source, p + vec2(0.36 * pixelStep.x, -pixelStep.y))
             + texture(source, p + vec2(-0.36 * pixelStep.x, pixelStep.y))
             + texture(source, p + vec2(-pixelStep.x, -0.36 * pixelStep.y));
    fragColor = sum * 0.25 * qt_Opacity;
}
